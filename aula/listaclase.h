#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A class list as a teacher writes it or a spreadsheet exports it: UTF-8 CSV (a byte-order mark
// allowed), a header naming the columns, separated by commas or by semicolons (what a spreadsheet
// in Spanish writes), fields in double quotes where they hold a separator. The column "nombre" is
// needed; "contraseña" (or "clave") is optional, and an empty one asks for a generated password.
// Other columns are left alone, and so are empty lines.

struct AlumnoLista {
    int linea;                         // where its record starts, from 1
    std::string nombre;                // Windows-1252, as the learner will type it
    std::string rol;                   // the learner's server role (UTF-8)
    std::optional<std::string> clave;  // Windows-1252; nothing: to be generated
};

struct ErrorLista {
    int linea;            // 0: the whole file
    std::string mensaje;  // UTF-8
};

struct ListaClase {
    std::vector<AlumnoLista> alumnos;
    std::vector<ErrorLista> errores;  // in line order
};

// A name or password given in UTF-8, in Windows-1252 when every character has a byte there and
// none is a control character; nothing otherwise (malformed UTF-8 too).
std::optional<std::string> texto1252exacto(const std::string& utf8);
// A text as a message may show it on a terminal: what is not a printable Windows-1252 character
// (an escape sequence among them) as "?".
std::string textomostrable(const std::string& utf8);

// A list much larger than a school's is not a class list; reading it is refused whole.
inline constexpr std::size_t maximolista = 1 << 20;

// Every line checked: a name empty, outside Windows-1252, with a control character or a backslash,
// or too long for a learner's role, and a name given twice (by its folded form, as sign-in
// compares them) are errors of their line; the good lines come back all the same.
ListaClase leerlistaclase(std::string_view texto);
