#pragma once

#include <QString>
#include <string>

#include "sesion/resultado.h"

class QPushButton;
class QWidget;

// The message boxes of the program. Plain notices carry the application's title and an OK button.
void avisar(const QString& texto);
void avisar1252(const std::string& texto);  // a core message, Windows-1252

// A core operation's message when it failed.
template <class Estado>
void avisarsifalla(const Resultado<Estado>& resultado) {
    if (resultado.estado == Estado::fallida) avisar1252(resultado.mensaje);
}

// "¿Seguro que deseas cerrar el programa?", owned by no window: true for Yes.
bool confirmarcierre();

// A notice (Windows-1252) that offers the lessons instead: true when the learner takes them.
bool ofrecerlecciones(const std::string& texto);

// A "Cerrar" button for a window the learner closes as a dialog: with it, or with Escape.
QPushButton* botoncerrar(QWidget& ventana);
