#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lessons/cuentateclas.h"
#include "profile/filasperfil.h"

// One learner's part of the store, as a backup takes it: the keys from the root down to the user's
// and all below it, their values as stored (the password's hashed form with them, so the backup
// opens as a profile file of its own), and the user's history and per-key figures as the store
// reads them (without rows that cannot be).
struct FilasCopia {
    struct Clave {
        std::int64_t id;
        std::optional<std::int64_t> padre;
        std::string nombre, plegado;
    };
    struct Valor {
        std::int64_t clave;
        std::string nombre, plegado;
        std::int64_t tipo;
        std::string datos;
    };
    std::int64_t usuario = 0;
    std::vector<Clave> claves;
    std::vector<Valor> valores;
    HistoriaLeida historia;  // with each attempt's packed figures
    CuentaTeclas teclas;
};

// Makes a profile file of these rows alone in the empty file at `ruta`: nothing else of the store
// is ever in it. It keeps no journal beside it (a failed one is removed whole) and is not flushed to
// the disk (the caller does that once). Gives the reason (Windows-1252) when it could not.
std::optional<std::string> escribircopia(const std::string& ruta, const FilasCopia& filas);
