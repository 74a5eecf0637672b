#pragma once

#include "app/ventanas/teclasqt.h"

class QKeyEvent;
class Sesion;

// The session's key handlers as a window's key receiver: those of the main window, which sound a
// typed character before it is judged, or those of the exercise text.
class TeclasSesion : public ReceptorTeclas {
  public:
    enum class Receptor { principal, ejercicio };
    TeclasSesion(Sesion& sesion, Receptor receptor) : sesion_(sesion), receptor_(receptor) {}

    void KeyPress(char& key) override;
    void KeyDown(std::uint16_t& key, std::uint8_t shift) override;
    void KeyUp(std::uint16_t& key, std::uint8_t shift) override;

  private:
    Sesion& sesion_;
    Receptor receptor_;
};

// The main window's keyboard commands, which work from any window: Alt and a menu's underlined
// letter open that menu, and a tool button's shortcut presses it.
class MenusPrincipal {
  public:
    virtual ~MenusPrincipal() = default;
    // That key, struck while another window has the keyboard: the main window takes it and does
    // what the key does there. False for any other key.
    virtual bool atajo(const QKeyEvent& evento) = 0;
};

// A key typed in a window that does not judge keys itself: the main window takes the focus and
// the key's characters go to its key-press handler, or its command is done.
void entregaralprincipal(Sesion& sesion, MenusPrincipal& menus, const QKeyEvent& evento);
