#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "lessons/puertosmotor.h"
#include "lessons/tablateclas.h"
#include "sesion/sessionstate.h"

// The key guide: while a key is held the virtual keyboard marks it and the finger window marks the
// finger that presses it; the keyboard's captions follow Shift and Caps Lock.

// The virtual keyboard window (TForm3): its mark Shape1 and its 45 caption labels.
class VistaTeclado {
  public:
    virtual ~VistaTeclado() = default;
    virtual void colocarmarca(std::int32_t left, std::int32_t top, std::int32_t ancho, std::int32_t alto) = 0;
    virtual void mostrarmarca() = 0;
    virtual void ocultarmarca() = 0;
    virtual void rellenarmarca(Color color) = 0;
    // etiqueta is the label's number: 31 for Label31. texto is Windows-1252.
    virtual void ponerrotulo(std::int32_t etiqueta, const std::string& texto) = 0;
};

// The finger window (TForm4): its mark Shape1, a circle centred in a 25 x 17 box.
class VistaDedos {
  public:
    virtual ~VistaDedos() = default;
    virtual void colocarmarca(Punto esquina) = 0;  // the box's top-left corner
    virtual void mostrarmarca() = 0;
    virtual void ocultarmarca() = 0;
    virtual void rellenarmarca(Color color) = 0;
};

// One caption label of the keyboard picture, with its legend in both sets (Windows-1252).
struct Rotulo {
    std::int32_t etiqueta;
    Punto posicion;
    std::string minuscula;
    std::string mayuscula;
};

constexpr std::size_t numrotulos = 45;

// The 45 labels row by row, left to right.
const std::array<Rotulo, numrotulos>& rotulos();

constexpr std::uint16_t vkshift = 16;
constexpr std::uint16_t vkbloqmayus = 20;
constexpr Color colorinicialtecla = rgb(255, 0, 0);
constexpr Color colorinicialdedo = rgb(255, 255, 255);
constexpr Punto esquinainicialdedo = {8, 8};

class Guia : public GuiaTeclas {
  public:
    // anterior belongs to the engine: the character it judged last, 0 for none.
    Guia(VistaTeclado& teclado, VistaDedos& dedos, const char& anterior);

    void mostrarguia(std::uint16_t vk, std::uint8_t shift) override;
    void ocultarguia(std::uint16_t vk) override;
    void colorearguia(Color color) override;

    void marcartecla(std::uint8_t k);
    void marcardedo(Dedo dedo);
    void pulgarespacio();
    void rotulosminusculas();
    void rotulosmayusculas();

    // What the two windows mark, in words: "Tecla A, meñique izquierdo" (Windows-1252).
    std::string descripcion() const;

    bool mayusculas() const { return enmayusculas; }  // the shifted set is shown
    bool teclapulsada() const { return pulsada; }     // a held Shift has flipped the captions

  private:
    void voltearrotulos();

    VistaTeclado& teclado;
    VistaDedos& dedos;
    const char& anterior;
    bool enmayusculas = false;
    bool pulsada = false;
    std::uint8_t teclamarcada = 0;    // the last key marked; 0 before any, or one the picture lacks
    std::optional<Dedo> dedomarcado;  // where the finger mark stands; none before the first
};

// Where the two guide windows stand: below the main and exercise windows, side by side,
// centred as a pair on a screen of 800 pixels or more. Sizes are outer sizes.
struct ColocacionGuia {
    Punto teclado;
    Punto dedos;
};

ColocacionGuia colocacionguia(std::int32_t altoprincipal, std::int32_t altoejercicio,
                              std::int32_t anchoteclado, std::int32_t anchodedos, std::int32_t anchopantalla);
