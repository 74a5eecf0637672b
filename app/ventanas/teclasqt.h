#pragma once

#include <QString>
#include <cstdint>
#include <string>

class QInputMethodEvent;
class QKeyEvent;

// Where a window's keys go: the three key handlers of the main window or of the exercise text.
class ReceptorTeclas {
  public:
    virtual ~ReceptorTeclas() = default;
    virtual void KeyPress(char& key) = 0;
    virtual void KeyDown(std::uint16_t& key, std::uint8_t shift) = 0;
    virtual void KeyUp(std::uint16_t& key, std::uint8_t shift) = 0;
};

// The typed characters of a Qt text as Windows-1252 bytes; a character outside Windows-1252 is the
// stand-in byte that no exercise text holds, so it is judged an error.
std::string caracteres1252(const QString& texto);

// The characters a key press types: none while Alt or Ctrl is held.
std::string caracterestecleados(const QKeyEvent& evento);

// The virtual-key code of the physical key: from its XKB keycode where there is one, otherwise
// from Qt's key. A key the guide does not know gets a code the key table does not hold.
std::uint16_t codigovirtual(const QKeyEvent& evento);

// The shift set of a key event; Shift's own key-down carries Shift, as it does on Windows.
std::uint8_t conjuntoshift(const QKeyEvent& evento, std::uint16_t vk);

// A key press: its key-down, then every character it types, if any. A held key repeats its characters
// and its key-down, but the guide's marks stay until the real release.
void repartirpulsacion(const QKeyEvent& evento, ReceptorTeclas& receptor);
void repartirliberacion(const QKeyEvent& evento, ReceptorTeclas& receptor);

// An input-method commit (a dead key then a vowel gives "á"): each character is typed in turn.
void repartircomposicion(const QInputMethodEvent& evento, ReceptorTeclas& receptor);
