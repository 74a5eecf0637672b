/*
 * Reduces rand() to a range by remainder, and picks a character in two draws: its kind, then its
 * place.
 */
#include "game/azar.h"

#include <cstdlib>

std::int32_t AzarProceso::random(std::int32_t n) {
    return std::rand() % n;
}

char letraazar(Azar& azar) {
    switch (azar.random(3)) {
        case 0:
            return static_cast<char>('0' + azar.random(10));
        case 1:
            return static_cast<char>('A' + azar.random(26));
        default:
            return static_cast<char>('a' + azar.random(26));
    }
}
