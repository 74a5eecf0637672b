#pragma once

#include <QString>

class QAbstractScrollArea;
class QLabel;

// How the program's own widgets reach a screen reader through Qt's accessibility (AT-SPI on Linux).
// The standard widgets speak for themselves from their text; these are the rest.

// Names the scroll bars of a text box, which Qt leaves unnamed.
void nombrarbarras(QAbstractScrollArea& caja);

// Makes Qt ask us first for the interfaces of the exercise text and the figures. Once, at start.
void instalaraccesibles();

// A figure label: its name is `nombre` ("Aciertos"), its text the figure ("312"); a label that
// shows a whole line ("Aciertos : 312") gives what follows the colon.
void hacercifra(QLabel& label, const char* nombre);

// Tells a running screen reader that a figure label changed from `antes`.
void avisarcifra(QLabel& label, const QString& antes);
