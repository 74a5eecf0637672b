#pragma once

#include <cstdint>
#include <string>

#include "lessons/tablateclas.h"

// What the key guide windows say to a screen reader: the key marked and the finger that presses it,
// in words (Windows-1252), so a learner who cannot see the pictures hears what they show.

// "A" for the A key, "Ñ", "1", "Espacio", "Retroceso", "Intro"; empty for a key the picture lacks.
std::string nombretecla(std::uint8_t vk);

// "meñique izquierdo", "pulgar derecho".
std::string nombrededo(Dedo dedo);
