#pragma once

#include <cstdint>
#include <string>

#include "lessons/tablateclas.h"

// What the explanation pages reach outside themselves: the controls of the exercise window
// and the start of a lesson's exercise.

// The exercise window's controls that the explanation shows, hides, moves or focuses.
enum class ControlExplicacion {
    Memo1,         // the exercise text
    pjuego,        // the game panel
    pexplicacion,  // the explanation panel
    lexplicacion,  // the page text; lies on the window over the panel, so it is shown and hidden on its own
    imanoi,
    imanod,
    iteclado,
    iflecha,
    icuadro,
    Image12,  // the title picture
    Button3,  // "Iniciar"
    Button4,  // "-->"
    Button5,  // "<--"
};

class PanelExplicacion {
  public:
    virtual ~PanelExplicacion() = default;
    virtual void mostrar(ControlExplicacion control, bool visible) = 0;
    virtual void mover(ControlExplicacion control, Punto posicion) = 0;  // Left, Top
    virtual void ponertexto(const std::string& texto) = 0;               // of lexplicacion, Windows-1252
    virtual void darfoco(ControlExplicacion control) = 0;
};

// Starts the exercise of a lesson and sets ejercicioactivo.
class ArranqueEjercicio {
  public:
    virtual ~ArranqueEjercicio() = default;
    virtual void iniciarejercicio(std::int32_t leccion) = 0;
};
