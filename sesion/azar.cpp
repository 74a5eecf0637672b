/*
 * Draws from 0 to n - 1, by remainder or by distribution; n must be at least 1.
 */
#include "sesion/azar.h"

#include <cstdlib>

std::int32_t AzarProceso::random(std::int32_t n) {
    return std::rand() % n;
}

std::int32_t AzarSemilla::random(std::int32_t n) {
    return std::uniform_int_distribution<std::int32_t>(0, n - 1)(generador_);
}
