#pragma once

#include <array>
#include <cstdint>
#include <optional>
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

// The tint of a band's keys, opaque, from pale yellow to deep red: the order reads in grey too,
// lighter for fewer errors. None for a key never judged, which keeps the picture's colour.
std::optional<Color> colorbanda(Banda banda);
// The letters on a band's keys: black or white, whichever stands out more from the tint (black on
// the picture's own pale keys).
Color colorletra(Banda banda);
// How far two colours stand apart for reading: the ratio of their relative luminances, from 1 to
// 21. Text needs 4.5.
double contraste(Color a, Color b);

// Every key of the picture that some character is typed with, in key-code order.
std::vector<TeclaDebil> mapadebil(const CuentaTeclas& cuenta);

// The key at a point of the keyboard picture, if any.
const TeclaDebil* teclaen(const std::vector<TeclaDebil>& teclas, Punto punto);
