#pragma once

#include <string>
#include <vector>

#include "profile/intento.h"
#include "sesion/resultado.h"

// Every attempt as CSV for a spreadsheet: UTF-8 with a byte-order mark (so LibreOffice Calc takes
// the accents as UTF-8 without asking), a header row, one row per attempt, commas between fields and
// a point before decimals. Figures are written in their shortest exact form, so reading them back
// gives the same numbers; the start is UTC in ISO 8601.
std::string csvintentos(const std::vector<Intento>& intentos);

// Writes that CSV at `destino` as escribirseguro writes (profile/escriturasegura.h): whole or not at
// all, private to the user, never over the profile file at `rutaperfiles` or into its folder. When
// nothing was written (fallida), the message says why.
Resultado<Escritura> exportarcsv(const std::vector<Intento>& intentos, const std::string& destino,
                                 const std::string& rutaperfiles);
