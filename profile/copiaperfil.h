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
    std::string nombre;  // the key's name, "leccion<n>" as first written
    std::vector<ValorGuardado> valores;
};

// One learner's profile as a backup holds it; the password is never read from it.
struct CopiaPerfil {
    std::vector<ValorGuardado> valores;      // the user key's own: preferences and overall figures
    std::vector<LeccionGuardada> lecciones;  // each lesson's last result
    std::vector<Intento> intentos;
    std::vector<std::string> cifras;  // each attempt's packed per-key figures, "" for none
    CuentaTeclas teclas;              // the figures kept beside the attempts
};

enum class Lectura { leida, ajena, danada, deotro, fallida };

struct CopiaLeida {
    Lectura estado;
    CopiaPerfil copia;
    std::string mensaje;  // Windows-1252, for every state but leida
};

// Reads `usuario`'s profile from the backup at `ruta` without writing anything there. Refused: a
// file that is not a profile file of this program (not SQLite, or without its mark), one that fails
// SQLite's quick check or cannot be read through, and one without that user's profile.
CopiaLeida leercopia(const std::string& ruta, std::string_view usuario);
