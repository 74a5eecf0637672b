#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "lessons/tablateclas.h"

// How each Windows-1252 character is typed on the Spanish layout: one or two strokes (a dead
// accent first), each a key, the finger that presses it and the modifier held with it.

// Shift is taken on the hand opposite the key, so it never ties up the finger that strikes.
enum class Modificador : std::uint8_t { ninguno, shiftizquierdo, shiftderecho, altgr };

struct Golpe {
    std::uint8_t vk;  // virtual-key code of the key struck
    Dedo dedo;
    Modificador modificador;
};

struct Secuencia {
    std::array<Golpe, 2> golpes{};
    std::uint8_t cuantos = 0;  // 0: the layout cannot type the character
};

// Keys the guide points at that the key table leaves out: the modifiers and the dead accents.
constexpr std::uint8_t vkshiftizquierdo = 160;
constexpr std::uint8_t vkshiftderecho = 161;
constexpr std::uint8_t vkaltgr = 165;
constexpr std::uint8_t vkgrave = 186;
constexpr std::uint8_t vkagudo = 222;
constexpr std::uint8_t vkmenormayor = 226;

// The strokes of character c. A space is struck with the thumb of the hand that did not type
// `previo`, the character before it in the text; the right thumb when that hand is unknown.
Secuencia secuenciade(char c, char previo = 0);

// The key of a modifier, with the finger that holds it.
Golpe golpemodificador(Modificador modificador);

// Where a key lies on the keyboard picture: the key table's keys, both Shift keys, Alt Gr and the
// two dead-accent keys. Empty for a key the picture does not draw (the < > key).
std::optional<Rectangulo> rectangulotecla(std::uint8_t vk);
