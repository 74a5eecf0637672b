#pragma once

#include <span>
#include <string_view>

#include "aula/conexionpg.h"

// The classroom schema, kept as SQL scripts in aula/esquema/, one per version (NNN-what.sql), each
// recording its number in teclario.version. The program carries them built in.
struct GuionEsquema {
    int version;
    std::string_view sql;
};
std::span<const GuionEsquema> guionesesquema();

// The version the database holds; 0 for none.
int versionesquema(ConexionPg& conexion);

// Brings the database to the newest version, all missing steps in one transaction, so a failing
// step leaves it as it was; two at once wait for each other. Gives the version it now holds.
// Throws ErrorServidor.
int aplicaresquema(ConexionPg& conexion);
