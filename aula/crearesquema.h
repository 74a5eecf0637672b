#pragma once

#include <iosfwd>

#include "aula/configuracionaula.h"

// `teclario --crear-esquema ROLE`: the lab's administrator (or a test) brings the server named by
// the configuration to the newest schema, signing in as ROLE (one who may create roles) with the
// password given on the first line of `entrada`, never on the command line where any user of the PC
// could read it. Says what happened on `salida` or `errores`; gives the exit status.
int crearesquema(const ConfiguracionAula& config, const char* rol, std::istream& entrada,
                 std::ostream& salida, std::ostream& errores);
