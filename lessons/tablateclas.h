#pragma once

#include <cstdint>
#include <optional>
#include <span>

// Where every key lies on the virtual keyboard picture and which finger presses it,
// and where the finger mark goes for each finger on the hands picture.

enum class Dedo {
    meniqueizquierdo,
    anularizquierdo,
    corazonizquierdo,
    indiceizquierdo,
    pulgarizquierdo,
    pulgarderecho,
    indicederecho,
    corazonderecho,
    anularderecho,
    meniquederecho,
};

struct Rectangulo {
    std::int32_t left, top, right, bottom;
};

struct Punto {
    std::int32_t left, top;
};

struct Tecla {
    std::uint8_t vk;           // the platform's virtual-key code
    Rectangulo rectangulo;     // in the keyboard window's client area
    std::optional<Dedo> dedo;  // empty for the space bar: the thumb depends on the previous character
};

constexpr std::uint8_t vkespacio = 32;

// The 48 keys of the keyboard picture, row by row, left to right.
std::span<const Tecla> tablateclas();

// The key with virtual-key code vk, if the picture has it.
const Tecla* buscartecla(std::uint8_t vk);

// Top-left corner of the finger mark's 25 x 17 box over that finger's tip.
Punto esquinadedo(Dedo dedo);

constexpr std::int32_t anchocajadedo = 25;
constexpr std::int32_t altocajadedo = 17;
