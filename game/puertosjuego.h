#pragma once

#include <cstdint>
#include <string>

#include "game/columna.h"

// What the game reaches outside itself: the controls of the exercise window that it shows,
// and the live statistics.

// The controls the game shows and hides besides its columns.
enum class ControlJuego {
    pjuego,        // the game panel
    Label3,        // "Game Over"
    Label4,        // the title, "Misiles Alfabéticos"
    Memo2,         // the instructions
    Memo1,         // the exercise text
    lexplicacion,  // the explanation page text
    pexplicacion,  // the explanation panel
};

class VistaJuego {
  public:
    virtual ~VistaJuego() = default;
    virtual void mostrar(ControlJuego control, bool visible) = 0;
    // Column 0 is the leftmost: its letter label (text, Top, visibility) and its shot (Top, visibility).
    virtual void pintarcolumna(std::int32_t columna, const Columna& estado) = 0;
    virtual void ponerpuntuacion(const std::string& texto) = 0;  // Label2
    virtual void encenderreloj(bool encendido) = 0;              // Timer1, 100 ms
    virtual std::int32_t velocidad() const = 0;                  // the speed bar's position, 0 to 4
    virtual void ajustarpanel() = 0;                             // pjuego takes Memo1's current size
    virtual void darfocoprincipal() = 0;                         // the main window takes the keyboard
};

// The live statistics window.
class FigurasActuales {
  public:
    virtual ~FigurasActuales() = default;
    virtual void borraractuales() = 0;
};
