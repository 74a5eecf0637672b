#include "profile/copiaperfil.h"

#include <sqlite3.h>

#include <charconv>
#include <optional>

#include "app/texto1252.h"
#include "profile/columnassqlite.h"
#include "profile/filasperfil.h"
#include "profile/profilestore.h"
#include "profile/rutas.h"

namespace {

// What went wrong while reading, as SQLite's result code.
struct Fallo {
    int codigo;
};

// An immutable, read-only URI: SQLite then takes no lock and makes no -wal, -shm or journal beside
// the backup, whatever mode its header names. '%', '?' and '#' would end or escape the path.
std::string uri(const std::string& ruta) {
    std::string u = ruta.starts_with('/') ? "file://" : "file:";
    for (const char c : ruta) {
        if (c == '%')
            u += "%25";
        else if (c == '?')
            u += "%3f";
        else if (c == '#')
            u += "%23";
        else
            u += c;
    }
    return u + "?mode=ro&immutable=1";
}

class Consulta : public ColumnasSqlite {
  public:
    Consulta(sqlite3* db, const char* sql) : ColumnasSqlite(preparar(db, sql)) {}
    ~Consulta() { sqlite3_finalize(st_); }
    Consulta(const Consulta&) = delete;
    Consulta& operator=(const Consulta&) = delete;

    Consulta& entero(int i, std::int64_t v) {
        sqlite3_bind_int64(st_, i, v);
        return *this;
    }
    Consulta& texto(int i, const char* t) {
        sqlite3_bind_text(st_, i, t, -1, SQLITE_STATIC);
        return *this;
    }
    Consulta& bytes(int i, const std::string& b) {
        sqlite3_bind_blob(st_, i, b.data(), int(b.size()), SQLITE_TRANSIENT);
        return *this;
    }
    bool fila() {
        const int paso = sqlite3_step(st_);
        if (paso != SQLITE_ROW && paso != SQLITE_DONE) throw Fallo{paso};
        return paso == SQLITE_ROW;
    }

  private:
    static sqlite3_stmt* preparar(sqlite3* db, const char* sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) throw Fallo{sqlite3_errcode(db)};
        return st;
    }
};

bool haytabla(sqlite3* db, const char* nombre) {
    Consulta tabla(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1");
    tabla.texto(1, nombre);
    return tabla.fila() && tabla.columnaentero(0) != 0;
}

std::optional<std::int64_t> hijo(sqlite3* db, std::optional<std::int64_t> padre, const std::string& nombre) {
    Consulta busca(db, "SELECT id FROM claves WHERE padre IS ?1 AND plegado = ?2");
    if (padre) busca.entero(1, *padre);
    busca.bytes(2, minusculas1252(nombre));
    if (!busca.fila()) return std::nullopt;
    return busca.columnaentero(0);
}

std::vector<ValorGuardado> valoresde(sqlite3* db, std::int64_t clave) {
    std::vector<ValorGuardado> valores;
    Consulta lee(db, "SELECT nombre, tipo, datos, plegado FROM valores WHERE clave = ?1 ORDER BY rowid");
    lee.entero(1, clave);
    while (lee.fila())
        if (lee.columnabytes(3) != "clave")
            valores.push_back({lee.columnabytes(0), int(lee.columnaentero(1)), lee.columnabytes(2)});
    return valores;
}

// "leccion<n>" gives n; any other key name, nothing.
std::optional<std::int32_t> numerodeleccion(const std::string& plegado) {
    constexpr std::string_view prefijo = "leccion";
    if (!plegado.starts_with(prefijo) || plegado.size() == prefijo.size()) return std::nullopt;
    std::int32_t n = 0;
    const char* fin = plegado.data() + plegado.size();
    const auto [resto, error] = std::from_chars(plegado.data() + prefijo.size(), fin, n);
    if (error != std::errc() || resto != fin) return std::nullopt;
    return n;
}

// The names of the user keys the backup does hold, for the refusal.
std::string usuariosde(sqlite3* db, std::optional<std::int64_t> producto) {
    std::string nombres;
    if (!producto) return nombres;
    Consulta hijos(db, "SELECT nombre FROM claves WHERE padre = ?1 ORDER BY nombre");
    hijos.entero(1, *producto);
    while (hijos.fila()) nombres += (nombres.empty() ? "\"" : ", \"") + hijos.columnabytes(0) + "\"";
    return nombres;
}

// `porque` in Windows-1252.
CopiaLeida rechazo(const std::string& ruta, Lectura estado, const std::string& porque) {
    return CopiaLeida{estado,
                      {},
                      a1252("No se puede restaurar \"") + a1252(ruta) + "\": " + porque +
                          a1252(". No se ha cambiado nada.")};
}

CopiaLeida leer(sqlite3* db, const std::string& ruta, std::string_view usuario) {
    {
        Consulta comprobacion(db, "PRAGMA quick_check");
        if (!comprobacion.fila() || comprobacion.columnabytes(0) != "ok") throw Fallo{SQLITE_CORRUPT};
    }
    Consulta marca(db, "PRAGMA application_id");
    if (!marca.fila() || marca.columnaentero(0) != marcaperfiles || !haytabla(db, "claves") ||
        !haytabla(db, "valores"))
        throw Fallo{SQLITE_NOTADB};

    std::optional<std::int64_t> producto;
    for (const char* nombre : {"SOFTWARE", "Lumetra", "Dactilo"})
        if (!(producto = hijo(db, producto, nombre))) break;
    const auto clave = producto ? hijo(db, *producto, std::string(usuario)) : std::nullopt;
    if (!clave) {
        const std::string otros = usuariosde(db, producto);
        return rechazo(ruta, Lectura::deotro,
                       otros.empty() ? a1252("la copia no contiene ningún perfil")
                                     : a1252("la copia es del perfil de ") + otros + a1252(", no del de \"") +
                                           std::string(usuario) + "\"");
    }

    CopiaLeida leida{Lectura::leida, {}, {}};
    CopiaPerfil& copia = leida.copia;
    copia.valores = valoresde(db, *clave);
    {
        Consulta hijos(db, "SELECT id, nombre, plegado FROM claves WHERE padre = ?1 ORDER BY id");
        hijos.entero(1, *clave);
        while (hijos.fila())
            if (const auto n = numerodeleccion(hijos.columnabytes(2)))
                copia.lecciones.push_back({*n, hijos.columnabytes(1), valoresde(db, hijos.columnaentero(0))});
    }
    const auto abrir = [db](const char* sql) { return Consulta(db, sql); };
    if (haytabla(db, "intentos")) {
        copia.intentos =
            leerfilasintentos(*clave, abrir, haycifrasenintentos(abrir) ? &copia.cifras : nullptr);
    }
    copia.cifras.resize(copia.intentos.size());
    if (haytabla(db, "teclas") && haytabla(db, "confusiones")) copia.teclas = leerfilasteclas(*clave, abrir);
    return leida;
}

}  // namespace

CopiaLeida leercopia(const std::string& ruta, std::string_view usuario) {
    const auto rechazada = [&ruta](Lectura estado, const char* porque) {
        return rechazo(ruta, estado, a1252(porque));
    };
    sqlite3* db = nullptr;
    CopiaLeida leida{Lectura::fallida, {}, {}};
    try {
        const int rc =
            sqlite3_open_v2(uri(ruta).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc != SQLITE_OK) throw Fallo{rc};
        leida = leer(db, ruta, usuario);
    } catch (const Fallo& f) {
        switch (f.codigo & 0xFF) {
            case SQLITE_NOTADB:
                leida =
                    rechazada(Lectura::ajena, "no es una copia de seguridad de perfiles de este programa");
                break;
            case SQLITE_CANTOPEN:
            case SQLITE_PERM:
            case SQLITE_AUTH:
                leida = rechazada(Lectura::fallida, "no se puede abrir (permiso denegado o ruta no válida)");
                break;
            default:
                leida = rechazada(Lectura::danada, "el archivo está dañado");
        }
    }
    sqlite3_close(db);
    return leida;
}
