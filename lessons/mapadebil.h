#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "lessons/cuentateclas.h"
#include "lessons/guiateclas.h"

// The learner's figures laid on the keyboard: every character counts for the key that ends it
// (á and Á for A, ¿ for ¡), so a key shows all the characters typed with it.

// Error-rate bands, each a tint on the keyboard; sindatos for a key never judged.
enum class Banda : std::uint8_t { sindatos, menos2, menos5, menos10, menos20, desde20 };
constexpr std::size_t numbandas = 6;

// The legend of each band (Windows-1252), sindatos first.
const std::array<std::string, numbandas>& leyendabandas();
// The legend of the mark on the weakest keys (Windows-1252).
const std::string& leyendapeores();

struct TeclaDebil {
    std::uint8_t vk = 0;
    Rectangulo lugar{};  // on the keyboard picture
    std::uint32_t intentos = 0, errores = 0;
    Banda banda = Banda::sindatos;
    bool peor = false;  // one of the five weakest keys: marked without relying on colour
    std::string ayuda;  // what hovering it tells (Windows-1252), several lines
};

Banda bandade(std::uint32_t intentos, std::uint32_t errores);

// Every key of the picture that some character is typed with, in key-code order.
std::vector<TeclaDebil> mapadebil(const CuentaTeclas& cuenta);
