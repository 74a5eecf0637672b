#pragma once

#include <iosfwd>
#include <optional>

#include "aula/configuracionaula.h"
#include "profile/perfilservidor.h"

// The classroom store lives in the module teclario_aula, loaded only when a classroom is configured.
// Both calls throw std::runtime_error, with the message the user sees, when `modulo` cannot be found:
// a configured classroom is never left for this PC's store without a word.

// How the session opens the lab server's profile, for learners or for a teacher (`papel`); nothing
// without a configuration.
AbrirPerfilServidor abrirperfilaula(std::optional<ConfiguracionAula> config, Papel papel = Papel::alumno,
                                    const char* modulo = "teclario_aula");

// `teclario --crear-esquema ROLE` (aula/crearesquema.h), run by the module.
int crearesquemaaula(const ConfiguracionAula& config, const char* rol, std::istream& entrada,
                     std::ostream& salida, std::ostream& errores, const char* modulo = "teclario_aula");
