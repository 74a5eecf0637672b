/*
 * Hands each key to the session's main-window or exercise-text handlers, as receptor_ says, and
 * passes it by reference so that a handler's change reaches the caller.
 */
#include "app/ventanas/teclassesion.h"

#include <QKeyEvent>

#include "sesion/sesion.h"

void TeclasSesion::KeyPress(char& key) {
    if (receptor_ == Receptor::principal)
        sesion_.FormKeyPress(key);
    else
        sesion_.Memo1KeyPress(key);
}

void TeclasSesion::KeyDown(std::uint16_t& key, std::uint8_t shift) {
    if (receptor_ == Receptor::principal)
        sesion_.FormKeyDown(key, shift);
    else
        sesion_.Memo1KeyDown(key, shift);
}

void TeclasSesion::KeyUp(std::uint16_t& key, std::uint8_t shift) {
    if (receptor_ == Receptor::principal)
        sesion_.FormKeyUp(key, shift);
    else
        sesion_.Memo1KeyUp(key, shift);
}

void entregaralprincipal(Sesion& sesion, MenusPrincipal& menus, const QKeyEvent& evento) {
    sesion.darfocoprincipal();
    // The focus has already moved when a command is tried, and a key that was a command types
    // nothing.
    if (menus.atajo(evento)) return;
    for (char c : caracterestecleados(evento)) sesion.FormKeyPress(c);
}
