#pragma once

#include <cstdint>
#include <optional>

#include "lessons/golpesteclas.h"
#include "lessons/puertosmotor.h"

// The optional next-key guide: an outline over the key to strike next and over its finger, with a
// second one over the modifier held with it, and a light box behind the character in the exercise
// text. After a dead accent's key the outlines move to the letter.

// Where a window draws the two outlines; an empty place hides that outline.
struct MarcasSiguiente {
    std::optional<Rectangulo> tecla;
    std::optional<Rectangulo> modificador;
};

class VistaSiguiente {
  public:
    virtual ~VistaSiguiente() = default;
    virtual void marcarsiguiente(const MarcasSiguiente& marcas) = 0;
};

// Where the exercise text draws a light box behind the character at its cursor, the next to type.
class VistaCajaSiguiente {
  public:
    virtual ~VistaCajaSiguiente() = default;
    virtual void marcarcaracter(bool marcado) = 0;
};

// The box's colour: light, so every colour of text reads on it.
constexpr Color colorcajasiguiente = rgb(255, 230, 140);

class GuiaSiguiente : public SeguidorCursor {
  public:
    GuiaSiguiente(VistaSiguiente& teclado, VistaSiguiente& dedos, VistaCajaSiguiente& texto);

    void activar(bool activa);  // the "Siguiente tecla" menu item
    bool activa() const { return activa_; }

    // Whether the exercise text is in view: nothing is guided on the explanation pages or in the game.
    void avista(bool textoavista);

    // The character at the cursor and the one before it; siguiente is 0 past the end of the text.
    void seguir(char siguiente, char previo) override;

    // A key going down or coming up: the first stroke's key of a two-stroke character moves the
    // marks on. The release counts too because an input method composing accents keeps the dead
    // key's press to itself, and only its release reaches the windows.
    void avanzarcon(std::uint16_t vk) override;

  private:
    void pintar();

    VistaSiguiente& teclado_;
    VistaSiguiente& dedos_;
    VistaCajaSiguiente& texto_;
    bool activa_ = false;
    bool avista_ = false;
    bool haysiguiente_ = false;  // a character of the text is left to type
    bool encaja_ = false;        // what the text was last told
    Secuencia secuencia_{};
    std::uint8_t golpe_ = 0;  // which stroke of the sequence is next
    MarcasSiguiente enteclado_{}, endedos_{};
};
