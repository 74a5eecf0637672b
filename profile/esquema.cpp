/*
 * Decides whether a database holds nothing but the tables and indexes listed here. One pass over
 * sqlite_schema refuses unknown objects by name and stored text, and collects the tables it
 * accepts. A second pass compares each collected table's real columns with the expected list,
 * because the first looks only at how a table's text begins. The first mismatch ends the check
 * with false.
 */
#include "profile/esquema.h"

#include <string>
#include <string_view>
#include <vector>

#include "profile/consulta.h"

namespace {

struct Columna {
    std::string_view nombre, tipo;
};

struct TablaConocida {
    std::string_view nombre;
    std::vector<Columna> columnas;
    std::size_t opcionales;  // trailing columns that files made before lack
};

// Built once and never changed, so the pointers that conocida gives out stay valid until the
// program ends.
const std::vector<TablaConocida>& tablasconocidas() {
    static const std::vector<TablaConocida> tablas = {
        {"claves", {{"id", "INTEGER"}, {"padre", "INTEGER"}, {"nombre", "BLOB"}, {"plegado", "BLOB"}}, 0},
        {"valores",
         {{"clave", "INTEGER"},
          {"nombre", "BLOB"},
          {"plegado", "BLOB"},
          {"tipo", "INTEGER"},
          {"datos", "BLOB"}},
         0},
        {"intentos",
         {{"usuario", "INTEGER"},
          {"leccion", "INTEGER"},
          {"inicio", "INTEGER"},
          {"segundos", "INTEGER"},
          {"aciertos", "INTEGER"},
          {"errores", "INTEGER"},
          {"pulsaciones", "REAL"},
          {"puntuacion", "REAL"},
          {"dificultad", "INTEGER"},
          {"cifras", "BLOB"}},
         1},
        {"teclas",
         {{"usuario", "INTEGER"}, {"tecla", "INTEGER"}, {"intentos", "INTEGER"}, {"errores", "INTEGER"}},
         0},
        {"confusiones",
         {{"usuario", "INTEGER"}, {"esperada", "INTEGER"}, {"pulsada", "INTEGER"}, {"veces", "INTEGER"}},
         0},
    };
    return tablas;
}

// The index of the history by user and start that histories made before kept.
constexpr std::string_view indiceintentos = "CREATE INDEX intentos_usuario ON intentos (usuario, inicio)";

// The match is exact, case included: a table stored as "Claves" is unknown.
const TablaConocida* conocida(std::string_view nombre) {
    for (const auto& t : tablasconocidas())
        if (t.nombre == nombre) return &t;
    return nullptr;
}

// Our columns in our order, each of our type, none hidden (generated) and none with a default.
bool columnasnuestras(sqlite3* db, const TablaConocida& tabla) {
    // table_xinfo also lists hidden and generated columns, which table_info leaves out.
    Consulta columnas(
        db, "SELECT name, type, hidden, dflt_value IS NULL FROM pragma_table_xinfo(?1) ORDER BY cid");
    const std::string nombre(tabla.nombre);
    columnas.texto(1, nombre.c_str());
    std::size_t n = 0;
    while (columnas.fila()) {
        // A column beyond the known ones is refused here, before the index below could run past
        // the list.
        if (n == tabla.columnas.size()) return false;
        const Columna& esperada = tabla.columnas[n++];
        if (columnas.columnatexto(0) != esperada.nombre || columnas.columnatexto(1) != esperada.tipo ||
            columnas.columnaentero(2) != 0 || columnas.columnaentero(3) != 1)
            return false;
    }
    // Columns are matched by position, so only the last ones can be lacking: intentos passes with
    // 9 of its 10 (9 + 1 >= 10), not with 8.
    return n + tabla.opcionales >= tabla.columnas.size();
}

bool indicenuestro(const std::string& nombre, const std::string& tabla, int tiposql, const std::string& sql) {
    // Such an index has no text to compare, so its name must fit its table, as in
    // sqlite_autoindex_claves_1.
    if (tiposql == SQLITE_NULL)  // made by SQLite itself for a primary key or a UNIQUE constraint
        return conocida(tabla) && nombre.starts_with("sqlite_autoindex_" + tabla + "_");
    // The whole text must match, so an index of our name over other columns, an expression or
    // another condition is refused.
    return (nombre == "claves_raiz" && sql == indiceraiz) ||
           (nombre == "intentos_usuario" && sql == indiceintentos);
}

}  // namespace

bool esquemaconocido(sqlite3* db) {
    std::vector<const TablaConocida*> tablas;
    {
        Consulta objetos(db, "SELECT type, name, tbl_name, sql FROM sqlite_schema");
        while (objetos.fila()) {
            const std::string tipo = objetos.columnatexto(0), nombre = objetos.columnatexto(1);
            const std::string sql = objetos.columnatexto(3);
            if (tipo == "table") {
                const TablaConocida* tabla = conocida(nombre);
                // A virtual table has the type "table" too, but its text begins with CREATE
                // VIRTUAL TABLE.
                if (!tabla || !sql.starts_with("CREATE TABLE ")) return false;
                tablas.push_back(tabla);
            } else if (tipo != "index" ||
                       !indicenuestro(nombre, objetos.columnatexto(2), objetos.columnatipo(3), sql)) {
                return false;
            }
        }
    }
    for (const TablaConocida* tabla : tablas)
        if (!columnasnuestras(db, *tabla)) return false;
    // Absent tables are not noticed: a file with an empty schema also gives true.
    return true;
}
