#pragma once

#include <optional>
#include <string>

#include "aula/conexionpg.h"
#include "aula/informeclase.h"

// A class's report from the server, read with the rights of who asks: the row-level policies let
// a teacher reach their own classes' learners only. Nothing when there is no such class within
// reach. Throws ErrorServidor (sqlstate 42501 for one who may read no class, such as a learner).
std::optional<InformeClase> leerinforme(ConexionPg& conexion, const std::string& clase, std::int64_t ahora,
                                        std::int64_t desfase);
