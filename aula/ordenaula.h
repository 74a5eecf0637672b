#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "aula/configuracionaula.h"
#include "sesion/azar.h"

// `teclario-aula`, the lab administrator's and the teachers' tool, as a call: the arguments after
// the program's name, and what it reaches outside through the fields below. Messages in Spanish
// (UTF-8); gives the exit status: 0 done, 1 failed (and nothing was left half done), 2 a command
// that is not one.
struct EntornoAula {
    // The server's configuration; throws ErrorConfiguracion.
    std::function<ConfiguracionAula()> configuracion;
    // The password of the role that signs in, asked for once; never an argument, which any user of
    // the PC could read.
    std::function<std::string(const std::string& rol)> clave;
    std::string usuario;   // the role that signs in when --usuario is not given
    std::int64_t ahora;    // seconds since 1970 UTC, for the report's week
    std::int64_t desfase;  // local time minus UTC, in seconds
    std::ostream& salida;
    std::ostream& errores;
    Azar& azar;
};

int ordenaula(const std::vector<std::string>& argumentos, EntornoAula& entorno);

// A text as part of a file name: letters and digits of ASCII, '-' and '_' kept, anything else '_'.
std::string parafichero(const std::string& texto);

// A file written whole or not at all (a temporary one renamed over it), readable by its maker
// only. Throws std::runtime_error with the message to show.
void escribirprivado(const std::string& ruta, const std::string& texto);

// The credentials sheet: a new file only its maker can read (0600), never one that was there
// before nor a link. Throws std::runtime_error with the message to show.
void escribirhoja(const std::string& ruta, const std::string& texto);
