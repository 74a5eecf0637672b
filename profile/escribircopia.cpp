/*
 * Fills an existing empty file with one learner's rows as an SQLite database: tables and mark
 * first, then keys, values, attempts and per-key figures, all in one transaction. An SQLite
 * failure on the way is thrown as a Fallo, and escribircopia catches it, closes the database and
 * turns the code into a reason for the learner.
 */
#include "profile/escribircopia.h"

#include <sqlite3.h>

#include <cerrno>

#include "profile/consulta.h"
#include "profile/escriturasegura.h"
#include "profile/esquema.h"
#include "profile/profilestore.h"

namespace {

void ejecutar(sqlite3* db, const std::string& sql) {
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw Fallo{sqlite3_errcode(db)};
}

void escribir(sqlite3* db, const FilasCopia& filas) {
    // Both settings must come before BEGIN, as SQLite does not change them inside a transaction.
    // Without a journal nothing can be rolled back, so after a failure the file is of no use.
    ejecutar(db, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN");
    for (const char* sql : {tablaclaves, tablavalores, indiceraiz, tablaintentos, tablasteclas})
        ejecutar(db, sql);
    ejecutar(db, "PRAGMA application_id = " + std::to_string(marcaperfiles));
    {
        Consulta clave(db, "INSERT INTO claves (id, padre, nombre, plegado) VALUES (?1, ?2, ?3, ?4)");
        for (const auto& c : filas.claves) {
            clave.reiniciar();
            clave.entero(1, c.id);
            c.padre ? clave.entero(2, *c.padre) : clave.nulo(2);
            clave.bytes(3, c.nombre).bytes(4, c.plegado).fila();
        }
    }
    {
        Consulta valor(
            db, "INSERT INTO valores (clave, nombre, plegado, tipo, datos) VALUES (?1, ?2, ?3, ?4, ?5)");
        for (const auto& v : filas.valores) {
            valor.reiniciar();
            valor.entero(1, v.clave)
                .bytes(2, v.nombre)
                .bytes(3, v.plegado)
                .entero(4, v.tipo)
                .bytes(5, v.datos)
                .fila();
        }
    }
    {
        // OR IGNORE skips a row that would break a uniqueness constraint, where a plain INSERT
        // would end the whole backup.
        Consulta intento(
            db,
            "INSERT OR IGNORE INTO intentos (usuario, leccion, inicio, segundos, aciertos, errores, "
            "pulsaciones, puntuacion, dificultad, cifras) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
        const auto& historia = filas.historia;
        // The two vectors run in parallel: cifras[k] belongs to intentos[k], so they must be
        // equally long.
        for (std::size_t k = 0; k < historia.intentos.size(); ++k) {
            const Intento& i = historia.intentos[k];
            intento.reiniciar();
            intento.entero(1, filas.usuario).entero(2, i.leccion).entero(3, i.inicio).entero(4, i.segundos);
            intento.entero(5, i.aciertos).entero(6, i.errores).real(7, i.pulsaciones).real(8, i.puntuacion);
            intento.entero(9, i.dificultad);
            historia.cifras[k].empty() ? intento.nulo(10) : intento.bytes(10, historia.cifras[k]);
            intento.fila();
        }
    }
    {
        Consulta tecla(db, "INSERT INTO teclas VALUES (?1, ?2, ?3, ?4)");
        // The counter is an int because a std::uint8_t would wrap from 255 to 0 and never end the
        // loop.
        for (int t = 0; t < 256; ++t) {
            const auto c = std::uint8_t(t);
            // A key needs both counts at zero to be left out: 0 tries with 1 error still gets its
            // row.
            if (filas.teclas.intentos(c) == 0 && filas.teclas.errores(c) == 0) continue;
            tecla.reiniciar();
            tecla.entero(1, filas.usuario).entero(2, t).entero(3, filas.teclas.intentos(c));
            tecla.entero(4, filas.teclas.errores(c)).fila();
        }
        Consulta par(db, "INSERT INTO confusiones VALUES (?1, ?2, ?3, ?4)");
        for (const auto& p : filas.teclas.confusiones()) {
            par.reiniciar();
            par.entero(1, filas.usuario).entero(2, p.esperada).entero(3, p.pulsada).entero(4, p.veces).fila();
        }
    }
    ejecutar(db, "COMMIT");
}

std::string motivo(int codigo) {
    // Extended codes keep the primary one in the low byte: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xFF is 10, SQLITE_IOERR, which falls to the default.
    switch (codigo & 0xFF) {
        case SQLITE_FULL:
            return motivoerror(ENOSPC);
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            return motivoerror(EACCES);
        case SQLITE_READONLY:
            return motivoerror(EROFS);
        default:
            return motivoerror(EIO);
    }
}

}  // namespace

std::optional<std::string> escribircopia(const std::string& ruta, const FilasCopia& filas) {
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error, not a new database.
    int codigo = sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (codigo == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        try {
            escribir(db, filas);
        } catch (const Fallo& f) {
            codigo = f.codigo;
        }
    }
    // SQLite usually gives a handle even when the open fails, so it is closed on that path too. An
    // earlier code is kept as the real cause.
    if (sqlite3_close(db) != SQLITE_OK && codigo == SQLITE_OK) codigo = SQLITE_IOERR;
    if (codigo != SQLITE_OK) return motivo(codigo);
    return std::nullopt;
}
