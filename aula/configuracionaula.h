#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Where the lab's server is: the administrator's file, readable by every learner, so it names the
// server and its CA and never a password (a learner's password goes to the server's sign-in alone).
//
//   # a comment
//   servidor = aula.colegio.local
//   puerto = 5432          (optional, 5432)
//   base = teclario
//   ca = /etc/teclario/ca-aula.pem   (relative: to the file's own folder)
struct ConfiguracionAula {
    std::string servidor;
    std::uint16_t puerto = 5432;
    std::string base;
    std::string ca;
    bool operator==(const ConfiguracionAula&) const = default;
};

// A file that cannot be read or understood. The message (UTF-8) names the file and, where there
// is one, the line: "<file>:<line>: <what>".
class ErrorConfiguracion : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::string_view rutaaulasistema = "/etc/teclario/aula.conf";

// The file's text, read as the file at `ruta` (used for messages and for a relative CA).
ConfiguracionAula analizarconfiguracionaula(std::string_view texto, const std::string& ruta);

// The classroom configuration of this run: the file named by `variable` (TECLARIO_AULA's value,
// or null when unset or empty), else the system's file. Nothing when there is no variable and no
// system file: the local store. A file the variable names must be there: asked for by name, its
// absence is an error, not the local store.
std::optional<ConfiguracionAula> leerconfiguracionaula(const char* variable,
                                                       std::string_view sistema = rutaaulasistema);
