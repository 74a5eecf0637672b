#pragma once

#include <cstdint>

#include "sesion/preferencias.h"
#include "sesion/sessionstate.h"

// The "&Formato" menu: the font and the colours of the exercise text. Letters already judged are
// known only by their colour, so every pass recolours by comparing colours.

struct EstiloLetra {
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    bool tachado = false;
};

// The exercise text Memo1 as the display settings see it: each character with its own size,
// style, character set and colour.
class VistaFormato {
  public:
    virtual ~VistaFormato() = default;
    virtual std::int32_t longitud() const = 0;
    virtual Color colorcaracter(std::int32_t indice) const = 0;
    virtual void ponertamano(std::int32_t indice, std::int32_t tamano) = 0;
    virtual void ponerestilo(std::int32_t indice, EstiloLetra estilo) = 0;
    virtual void ponerjuego(std::int32_t indice, std::uint8_t juego) = 0;  // character set
    virtual void ponercolor(std::int32_t indice, Color color) = 0;
    virtual std::int32_t puntoinsercion() const = 0;
    virtual void ponerpuntoinsercion(std::int32_t punto) = 0;  // with nothing selected
    virtual void ponerfondo(Color color) = 0;
    virtual void darfoco() = 0;
    // Wrong characters also underlined with a wave, so they differ without colour.
    virtual void marcarformaerrores(bool marcada) = 0;
};

// What the font dialog holds when it closes.
struct Fuente {
    std::int32_t tamano = 0;
    Color color = 0;
    EstiloLetra estilo;
    std::uint8_t juego = 0;
};

// The font dialog dialogofuente: preset with a size and a colour, shown modally; it answers the
// font it holds when it closes, confirmed or cancelled alike.
class DialogoFuente {
  public:
    virtual ~DialogoFuente() = default;
    virtual Fuente mostrar(std::int32_t tamano, Color color) = 0;
};

// Shows a colour dialog modally, opened on `inicial`; answers the colour it holds when it
// closes (`inicial` again after a cancel).
class SelectorColor {
  public:
    virtual ~SelectorColor() = default;
    virtual Color elegir(Color inicial) = 0;
};

// A colour dialog of the main window: it keeps its colour between openings and opens on it,
// never on the settings; black at its first opening.
class DialogoColor {
  public:
    explicit DialogoColor(SelectorColor& selector) : selector(selector) {}
    Color color() const { return actual; }
    void mostrar() { actual = selector.elegir(actual); }

  private:
    SelectorColor& selector;
    Color actual = rgb(0, 0, 0);
};

// Every character takes the font's size, style and character set; judged ones (colorbien or
// colormal) keep their colour, all others take the font's colour.
void aplicarfuente(VistaFormato& vista, const Fuente& fuente, Color colorbien, Color colormal);

// Every character of colour `viejo` takes colour `nuevo`.
void cambiarcolor(VistaFormato& vista, Color viejo, Color nuevo);

class Formato {
  public:
    Formato(SessionState& estado, VistaFormato& vista, DialogoFuente& dialogofuente, SelectorColor& panel,
            SelectorColor& correcta, SelectorColor& incorrecta, DestinoPreferencias& preferencias);

    void fpanelClick();           // "Formato del Panel"
    void calorpanelClick();       // "Color del Panel"
    void colorcorrectaClick();    // "Color letra correcta"
    void colorincorrectaClick();  // "Color letra incorrecta"

  private:
    void cambiarcolorletra(DialogoColor& dialogo, Color& colorletra);
    void terminar();

    SessionState& estado;
    VistaFormato& vista;
    DialogoFuente& dialogofuente;
    DialogoColor dialogocolor;
    DialogoColor dialogocolorcorrecta;
    DialogoColor dialogocolorincorrecta;
    DestinoPreferencias& preferencias;
};
