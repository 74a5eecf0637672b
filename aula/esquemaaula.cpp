/*
 * Finds the schema version the database holds and runs the built-in scripts above it, in order,
 * under one lock and one transaction.
 */
#include "aula/esquemaaula.h"

int versionesquema(ConexionPg& conexion) {
    if (conexion.ejecutar("SELECT to_regclass('teclario.version') IS NOT NULL").logico(0, 0))
        return conexion.ejecutar("SELECT coalesce(max(numero), 0) FROM teclario.version").entero(0, 0);
    return 0;
}

int aplicaresquema(ConexionPg& conexion) {
    conexion.ejecutarguion("BEGIN");
    try {
        // Any fixed number: only appliers of this schema ask for it.
        conexion.ejecutar("SELECT pg_advisory_xact_lock(7358027)");
        // Read only once the lock is held: whoever waited for another applier then sees the
        // version that one committed and skips its scripts.
        int version = versionesquema(conexion);
        for (const auto& guion : guionesesquema()) {
            if (guion.version <= version) continue;
            conexion.ejecutarguion(std::string(guion.sql));
            version = guion.version;
        }
        conexion.ejecutarguion("COMMIT");
        return version;
    } catch (...) {
        if (conexion.viva()) conexion.ejecutarguion("ROLLBACK");
        throw;
    }
}
