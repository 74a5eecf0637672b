#pragma once

#include <cstdint>

// One finished exercise as the history keeps it, beside the lesson's last result, so that progress
// can be followed over time.
struct Intento {
    std::int32_t leccion = 0;  // 0: a loaded text file
    std::int64_t inicio = 0;   // start, seconds since 1970 UTC
    std::int32_t segundos = 0;
    std::int32_t aciertos = 0;
    std::int32_t errores = 0;
    double pulsaciones = 0.0;
    double puntuacion = 0.0;
    std::int32_t dificultad = 0;

    // Held within the seconds there are: a start near either end of time must not overflow.
    std::int64_t fin() const {
        if (segundos > 0 && inicio > INT64_MAX - segundos) return INT64_MAX;
        if (segundos < 0 && inicio < INT64_MIN - segundos) return INT64_MIN;
        return inicio + segundos;
    }
    bool operator==(const Intento&) const = default;
};
