#pragma once

#include <span>
#include <string>
#include <string_view>

#include "sesion/azar.h"

// Passwords the teacher reads aloud and a child types on a Spanish keyboard: three common words
// from aula/palabras.txt (small letters a to z only, no accent, no ñ, so no dead key) and a
// four-digit number, joined by hyphens, "gato-nube-trigo-4821". Every word and digit is drawn
// alone and evenly, so the password's entropy is 3·log2(words) + 4·log2(10) bits.
std::span<const std::string_view> palabrasclave();
std::string clavegenerada(Azar& azar);
double bitsclavegenerada();

// Chance for secrets: the system's cryptographic source, each draw even (no modulo bias). Throws
// std::runtime_error when no secure random bytes can be had.
class AzarSeguro : public Azar {
  public:
    std::int32_t random(std::int32_t n) override;
};
