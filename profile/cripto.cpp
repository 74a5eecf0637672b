/*
 * Loads libcrypto on the first call of cripto() and looks up four functions by name; later calls
 * get the same table without another search.
 */
#include "profile/cripto.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

#include "texto/texto1252.h"

namespace {

// The library of the version the headers are of.
const std::string libcrypto = "libcrypto.so." + std::to_string(OPENSSL_SHLIB_VERSION);

// A null library gives a null pointer as a missing name does, so cargar needs one check for both.
template <class Funcion>
Funcion buscar(void* biblioteca, const char* nombre) {
    return reinterpret_cast<Funcion>(biblioteca ? ::dlsym(biblioteca, nombre) : nullptr);
}

Cripto cargar() {
    // Never closed: the calls are kept for the whole run.
    void* biblioteca = ::dlopen(libcrypto.c_str(), RTLD_NOW | RTLD_LOCAL);
    const Cripto hallado{
        buscar<decltype(Cripto::pbkdf2hmac)>(biblioteca, "PKCS5_PBKDF2_HMAC"),
        buscar<decltype(Cripto::sha256)>(biblioteca, "EVP_sha256"),
        buscar<decltype(Cripto::bytesazar)>(biblioteca, "RAND_bytes"),
        buscar<decltype(Cripto::comparar)>(biblioteca, "CRYPTO_memcmp"),
    };
    if (!hallado.pbkdf2hmac || !hallado.sha256 || !hallado.bytesazar || !hallado.comparar)
        throw std::runtime_error(a1252("No se ha podido cifrar la contraseña: falta ") + libcrypto + ".");
    return hallado;
}

}  // namespace

const Cripto& cripto() {
    // If cargar throws, the static stays uninitialised and the next call tries the load again.
    static const Cripto cargado = cargar();
    return cargado;
}
