#pragma once

#include <cstdint>
#include <string>

#include "sesion/sessionstate.h"

// What the typing engine reaches outside itself. Each is a small interface so that the windows
// answer it in the program and a test holds it by hand.

// Members of the shift set that comes with a key-down or key-up event.
enum ConjuntoShift : std::uint8_t {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64,
};

// A key struck with Alt or Ctrl held is a command (a menu's accelerator, a shortcut), never a typed
// character, whatever window has the keyboard. Alt Gr, which types @, # or €, is neither.
constexpr bool tecleacaracter(std::uint8_t shift) {
    return (shift & (ssAlt | ssCtrl)) == 0;
}

// How a character was typed.
enum class Juzgado : std::uint8_t { acierto, error };

// The exercise view Memo1.
class VistaEjercicio {
  public:
    virtual ~VistaEjercicio() = default;
    virtual bool tienefoco() const = 0;
    virtual void darfoco() = 0;
    // Recolour the character at 0-based index i with colour c, underlined, other attributes kept;
    // the judgement goes with it for what does not go by colour (a screen reader, the error shape).
    virtual void recolorear(std::int32_t indice, Color color, Juzgado juzgado) = 0;
    // Putting a new exercise text in place.
    virtual void borrar() = 0;
    virtual void formatosiguiente(std::int32_t tamano, Color color) = 0;  // for text added next
    virtual void anadirparrafo(const std::string& texto) = 0;             // Windows-1252, one paragraph
    virtual void cursoralprincipio() = 0;
};

// The main window, where every typed character is sounded before it comes back to be judged.
class VentanaPrincipal {
  public:
    virtual ~VentanaPrincipal() = default;
    virtual void darfoco() = 0;
    virtual void FormKeyPress(char& key) = 0;
};

// The statistics window's one-second clock (Timer1).
class RelojEstadisticas {
  public:
    virtual ~RelojEstadisticas() = default;
    virtual void arrancar() = 0;  // starting a running clock changes nothing
    virtual void parar() = 0;
};

// The key guide: keyboard and finger windows.
class GuiaTeclas {
  public:
    virtual ~GuiaTeclas() = default;
    virtual void mostrarguia(std::uint16_t vk, std::uint8_t shift) = 0;
    virtual void ocultarguia(std::uint16_t vk) = 0;
    virtual void colorearguia(Color color) = 0;
};

// Who follows the cursor: the next-key guide, told the character to type next once an exercise is
// put in place and after every judged key, and told every key going down or coming up.
class SeguidorCursor {
  public:
    virtual ~SeguidorCursor() = default;
    // The character at the cursor (0 past the end of the text) and the one before it.
    virtual void seguir(char siguiente, char previo) = 0;
    virtual void avanzarcon(std::uint16_t vk) = 0;
};

// Who hears the exercise text: told the text once it is put in place, and every judged character.
class OyenteTexto {
  public:
    virtual ~OyenteTexto() = default;
    virtual void textopuesto(const std::string& texto) = 0;  // Windows-1252, the cursor at its start
    // The character at 0-based `indice` was typed as `juzgado`; the cursor stands after it.
    virtual void tecleado(std::int32_t indice, Juzgado juzgado) = 0;
};

// The missiles game, which owns the keyboard while modojuego is set.
class JuegoTeclas {
  public:
    virtual ~JuegoTeclas() = default;
    virtual void teclajuego(char ch) = 0;
    virtual void finjuego() = 0;  // letters and shots vanish, the game timer stops
};

// Ends a game that owns the keyboard, so that typed characters are judged again.
inline void dejarjuego(SessionState& estado, JuegoTeclas& juego) {
    if (!estado.modojuego) return;
    juego.finjuego();
    estado.modojuego = false;
}

// The live statistics: recompute the score and show every figure.
class Refresco {
  public:
    virtual ~Refresco() = default;
    virtual void actualizarestadisticas() = 0;
};

// The lesson-finished window.
class VentanaFinal {
  public:
    virtual ~VentanaFinal() = default;
    virtual void mostrar() = 0;
};

// Where a finished lesson's result goes: the learner's profile.
class DestinoResultado {
  public:
    virtual ~DestinoResultado() = default;
    // A finished exercise of a loaded text file, which keeps no lesson result; a destination
    // without a history ignores it.
    virtual void guardarintento() {}
    virtual void guardarresultado(std::int32_t leccion) = 0;
    // The per-key figures of an exercise left unfinished; a destination that keeps none ignores them.
    virtual void guardarteclas() {}
};
