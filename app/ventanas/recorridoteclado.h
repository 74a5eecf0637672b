#pragma once

#include <functional>
#include <initializer_list>

class QWidget;

// The keyboard's way through a window. Tab visits the controls in the order given, the layout's
// reading order; a click still takes no focus, so with the mouse the window looks as it always has.
// Enter, like Space, presses the button that holds the keyboard.
void recorridoteclado(QWidget& ventana, std::initializer_list<QWidget*> controles);

// Escape does what the window's close box does: the window's own close rule decides.
void escapecierra(QWidget& ventana);

// A window that hides while it holds the keyboard hands it on through `darfoco`: without it the
// keyboard would go nowhere, or wherever the window manager chose, and only a click would get it back.
void devolverteclado(QWidget& ventana, std::function<void()> darfoco);
