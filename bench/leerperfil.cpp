// Sign-in (leerperfil) on a real profile file against the bare key derivation it cannot avoid:
// PBKDF2-HMAC-SHA256 of the same password with the same salt and iteration count.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <array>
#include <string>

#include "app/texto1252.h"
#include "profile/clave.h"
#include "profile/rutas.h"
#include "tests/profile/entornoperfil.h"

namespace {

const std::string clave = a1252("Contraseña");

// The test menu's sound command stores the preferences, as the main window's does, so the
// measured sign-in includes that write.
void BM_leerperfil(benchmark::State& state) {
    EntornoPerfil e;
    e.perfil.crearperfil("Ana", clave);
    for (auto _ : state) {
        e.estado = SessionState{};
        if (e.perfil.leerperfil("ANA", clave, e.menu).estado != Acceso::dentro)
            state.SkipWithError("refused");
    }
}

std::array<unsigned char, 16> salguardada(EntornoPerfil& e) {
    ProfileStore::Transaccion t(e.almacen, ProfileStore::Transaccion::lectura);
    e.almacen.OpenKey(rutausuario("ana"), false);
    const std::string guardada = e.almacen.ReadString("clave");  // pbkdf2-sha256$100000$<salt>$<key>
    const std::string hex = guardada.substr(guardada.find('$', 14) + 1, 32);
    std::array<unsigned char, 16> sal{};
    for (std::size_t i = 0; i < sal.size(); ++i)
        sal[i] = std::uint8_t(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
    return sal;
}

void BM_pbkdf2(benchmark::State& state) {
    EntornoPerfil e;
    e.perfil.crearperfil("Ana", clave);
    const auto sal = salguardada(e);
    const std::string minusculas = minusculas1252(clave);
    std::array<unsigned char, 32> derivada{};
    for (auto _ : state) {
        PKCS5_PBKDF2_HMAC(minusculas.data(), int(minusculas.size()), sal.data(), int(sal.size()),
                          iteracionesclave, EVP_sha256(), int(derivada.size()), derivada.data());
        benchmark::DoNotOptimize(derivada);
    }
}

}  // namespace

BENCHMARK(BM_pbkdf2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_leerperfil)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
