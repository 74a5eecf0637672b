#pragma once

#include <cstdint>
#include <string>

// A colour in the platform's RGB form: red in the low byte, then green, then blue.
using Color = std::uint32_t;

constexpr Color rgb(std::uint8_t rojo, std::uint8_t verde, std::uint8_t azul) {
    return Color(rojo) | Color(verde) << 8 | Color(azul) << 16;
}

// What the session holds for the whole run and every part reads and writes.
// Everything starts at zero, false or empty; a sign-in loads the profile's values.
struct SessionState {
    std::string usuario;          // Windows-1252, set only by a successful sign-in
    std::int32_t leccion = 0;     // 0 until the first sign-in of the run; may reach 21
    std::int32_t dificultad = 0;  // 1 Fácil, 2 Normal, 3 Difícil
    std::int32_t aciertos = 0;    // hits of the current exercise
    std::int32_t errores = 0;     // errors of the current exercise
    std::int32_t gaciertos = 0;   // the learner's accumulated hits
    std::int32_t gerrores = 0;    // the learner's accumulated errors
    std::int32_t segundos = 0;    // whole seconds of the current exercise
    float pulsaciones = 0.0f;     // keystrokes per second, always a whole number
    float puntuacion = 0.0f;      // score of the current exercise, 0 to 10
    float gpulsaciones = 0.0f;    // running keystrokes per second
    float gpuntuacion = 0.0f;     // running score
    std::int32_t tamano = 0;      // font size of the exercise text, points
    Color colorbien = 0;          // hit characters
    Color colormal = 0;           // error characters
    Color colorpanel = 0;         // background of the exercise text
    Color colorfuente = 0;        // untyped text
    std::int32_t sonido = 0;      // 0 silent, 1 spoken letter, 2 click
    bool ficherocargado = false;  // the current exercise is a loaded text file
    bool modojuego = false;       // the game owns the keyboard
    bool siguientetecla = false;  // the next-key guide is on
    bool formaerrores = false;    // a wrong character is also underlined with a wave, not by colour alone
    bool dictado = false;  // the speech service says the text ahead and the character due after an error
};

// The menu's switches that a profile keeps as values of their own, off where it lacks them.
enum class Opcion : std::uint8_t { siguientetecla, formaerrores, dictado };

inline bool& opcion(SessionState& estado, Opcion o) {
    switch (o) {
        case Opcion::siguientetecla:
            return estado.siguientetecla;
        case Opcion::formaerrores:
            return estado.formaerrores;
        case Opcion::dictado:
            break;
    }
    return estado.dictado;
}
