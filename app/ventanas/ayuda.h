#pragma once

#include <QString>

// The help document and the web links, opened with the desktop's own viewer and browser.

// "Contenidos de Ayuda": writes the built-in help into the user's private folder (see
// FicheroAyuda) and opens it; a file that cannot be written is reported and nothing opens.
void abrirayuda();
// Deletes the help file written by abrirayuda; false when it is still in use, after telling the
// learner to close the help window first.
bool borrarayuda();
// Opens https:// + `direccion` (host and optional path) in the desktop's browser, without waiting.
void abrirweb(const QString& direccion);
void abrirwebprograma();  // "Visita la web del programa"
