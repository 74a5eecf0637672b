#include "aula/clavegenerada.h"

#include <openssl/rand.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>

std::string clavegenerada(Azar& azar) {
    const auto palabras = palabrasclave();
    std::string clave;
    for (int i = 0; i < 3; ++i) {
        clave += palabras[std::size_t(azar.random(std::int32_t(palabras.size())))];
        clave += '-';
    }
    for (int i = 0; i < 4; ++i) clave += char('0' + azar.random(10));
    return clave;
}

double bitsclavegenerada() {
    return 3 * std::log2(double(palabrasclave().size())) + 4 * std::log2(10.0);
}

std::int32_t AzarSeguro::random(std::int32_t n) {
    // The largest multiple of n that fits: a draw above it is drawn again, so every value is as likely.
    const std::uint32_t limite = UINT32_MAX - UINT32_MAX % std::uint32_t(n);
    for (;;) {
        std::uint32_t valor;
        if (RAND_bytes(reinterpret_cast<unsigned char*>(&valor), sizeof valor) != 1)
            throw std::runtime_error("no hay números aleatorios seguros para generar contraseñas");
        if (valor < limite) return std::int32_t(valor % std::uint32_t(n));
    }
}
