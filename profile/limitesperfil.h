#pragma once

#include <cstdint>
#include <limits>

#include "lessons/catalogo.h"

// What a profile's figures can be. This program never stores a figure outside these; one outside
// comes from a damaged or crafted file, and whoever reads it (a chart's sort, a date, a sum) would
// overflow or show nonsense.

// Attempts start from the first day of 2000, before anything of this program existed, to a year
// after today: a clock set somewhat ahead still counts, a date in the year 219250468 does not.
struct VentanaFechas {
    std::int64_t desde, hasta;
};
inline constexpr std::int64_t primerinicio = 946684800;  // 1 January 2000, 00:00 UTC
inline constexpr std::int64_t margenfuturo = 366 * 86400;
inline constexpr VentanaFechas ventanafechas(std::int64_t ahora) {
    return {primerinicio, ahora < primerinicio ? primerinicio + margenfuturo : ahora + margenfuturo};
}

// An exercise's seconds count while its window is open: a year of them is more than any learner's.
inline constexpr std::int64_t maximosegundos = 366 * 86400;
// Keystrokes per second are the keystrokes of an exercise over its seconds, so never more than
// the longest text (10,500 characters, and a loaded file is no longer) in one second; with room.
inline constexpr double maximaspulsaciones = 100000.0;
inline constexpr double maximapuntuacion = 10.0;
inline constexpr std::int64_t maximacuenta = std::numeric_limits<std::int32_t>::max();  // hits, errors
inline constexpr std::int64_t maximacuentatecla = std::numeric_limits<std::uint32_t>::max();
inline constexpr std::int32_t ultimaleccion = numlecciones;
