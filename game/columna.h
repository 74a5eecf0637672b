#pragma once

#include <cstdint>

// The playing field, in pixels of the game panel. Five columns, each with a falling letter,
// a shot and a tank on the tank line.

constexpr std::int32_t numcolumnas = 5;
constexpr std::int32_t lineatanques = 200;     // top of the tanks
constexpr std::int32_t topsalidaletra = 8;     // where a new letter appears
constexpr std::int32_t subidadisparo = 8;      // per step
constexpr std::int32_t topesuperior = 8 + 17;  // the field's top edge plus a shot's height
constexpr std::int32_t altoletra = 29;         // the letter label's height with its font

struct Columna {
    char caracter = 'A';
    std::int32_t topletra = topsalidaletra;
    bool letravisible = false;      // a visible letter is falling
    std::int32_t topdisparo = 208;  // its design place; the first game puts it on the tank line
    bool disparovisible = false;    // a visible shot is rising; a hidden one rests

    bool operator==(const Columna&) const = default;
};
