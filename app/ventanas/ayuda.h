#pragma once

#include <QString>

// The help document and the web links, opened with the desktop's own viewer and browser.

void abrirayuda();  // "Contenidos de Ayuda"
// Deletes the help file written by abrirayuda; false when it is still in use, after telling the
// learner to close the help window first.
bool borrarayuda();
void abrirweb(const QString& direccion);
void abrirwebprograma();  // "Visita la web del programa"
