#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/cuentateclas.h"
#include "profile/intento.h"

// A value as the profile file keeps it: the registry's type number and that type's bytes.
struct ValorGuardado {
    std::string nombre;
    int tipo;
    std::string datos;
    bool operator==(const ValorGuardado&) const = default;
};

struct LeccionGuardada {
    std::int32_t numero;
    std::vector<ValorGuardado> valores;
};

// One learner's profile as a backup holds it, only what this program knows: the preferences and
// overall figures by their own names, the lessons of the course, the history and the per-key
// figures. The password, and anything under another name, is never read from it.
struct CopiaPerfil {
    std::vector<ValorGuardado> valores;      // the user key's own, named as the store names them
    std::vector<LeccionGuardada> lecciones;  // each lesson's last result
    std::vector<Intento> intentos;
    std::vector<std::string> cifras;  // each attempt's packed per-key figures, "" for none
    CuentaTeclas teclas;              // the figures kept beside the attempts
};

enum class Lectura { leida, ajena, danada, imposible, deotro, propia, fallida };

struct CopiaLeida {
    Lectura estado;
    CopiaPerfil copia;
    std::string mensaje;  // Windows-1252, for every state but leida
};

// A backup larger than this is no backup of one learner's profile (60,000 attempts take 6 MB).
inline constexpr long long tamanomaximocopia = 128ll << 20;

// Reads `usuario`'s profile from the backup at `ruta`, read whole into memory from a regular file
// (never a folder, a pipe or a device, never the store's own file at `rutaperfiles`), so nothing is
// ever written or locked there and the read never waits. Refused: a file that is not a profile file
// of this program (not SQLite, without its mark, or with any table, index, view or trigger that
// this program does not make), one that fails SQLite's quick check, one without that user's
// profile, and one with any figure that cannot be (limitesperfil.h; dates against `ahora`).
CopiaLeida leercopia(const std::string& ruta, std::string_view usuario, const std::string& rutaperfiles,
                     std::int64_t ahora);
