#pragma once

#include <cstdint>

#include "profile/puertoperfil.h"
#include "sesion/sessionstate.h"

// What a new profile holds, wherever it is kept.
inline constexpr Color colorpanelinicial = rgb(0xFF, 0xFF, 0xFF);   // white
inline constexpr Color colorfuenteinicial = rgb(0x00, 0x00, 0x00);  // black
inline constexpr Color colorbieninicial = rgb(0x00, 0x00, 0xFF);    // blue
inline constexpr Color colormalinicial = rgb(0xFF, 0x00, 0x00);     // red
inline constexpr std::int32_t tamanoinicial = 12, dificultadinicial = 2, sonidoinicial = 1;

// The profile's figures and preferences, read whole before any of them reaches SessionState.
struct PerfilLeido {
    std::int32_t gaciertos, gerrores;
    float gpulsaciones, gpuntuacion;
    std::int32_t leccion;
    Color colorbien, colormal, colorfuente, colorpanel;
    std::int32_t tamano, dificultad, sonido;
    bool siguientetecla, formaerrores, dictado;
};

// A profile with nothing in it yet: lesson 1, no figures, the first settings.
inline constexpr PerfilLeido perfilnuevo = {0,
                                            0,
                                            0.0f,
                                            0.0f,
                                            1,
                                            colorbieninicial,
                                            colormalinicial,
                                            colorfuenteinicial,
                                            colorpanelinicial,
                                            tamanoinicial,
                                            dificultadinicial,
                                            sonidoinicial,
                                            false,
                                            false,
                                            false};

// Puts what a sign-in read into the session and the menus: the difficulty's check marks, and the
// stored sound through its command, which stores the preferences again.
void cargarperfil(const PerfilLeido& l, SessionState& estado, MenuPreferencias& menu);
