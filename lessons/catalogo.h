#pragma once

#include <cstdint>
#include <string>

constexpr std::int32_t numlecciones = 20;

// The exercise text of lesson n (Windows-1252, one line); lesson 1's for n outside 1..20.
const std::string& textoleccion(std::int32_t n);
