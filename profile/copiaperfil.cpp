#include "profile/copiaperfil.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "lessons/paquetecuenta.h"
#include "profile/consulta.h"
#include "profile/esquema.h"
#include "profile/filasperfil.h"
#include "profile/limitesperfil.h"
#include "profile/profilestore.h"
#include "texto/texto1252.h"

namespace {

// A refusal before or after SQLite had its say; `porque` in Windows-1252.
struct Rechazo {
    Lectura estado;
    std::string porque;
};

// `que` in Windows-1252.
Rechazo imposible(const std::string& que) {
    return {Lectura::imposible, a1252("la copia contiene ") + que};
}

// How a value this program writes looks: an integer or a float within bounds, or a colour.
enum class Forma { entero, real, color };

struct ValorConocido {
    const char* nombre;  // as the store writes it, Windows-1252
    Forma forma;
    double desde, hasta;
};

constexpr double cualquiera = 2147483648.0;  // an integer of any value the type holds

constexpr ValorConocido valoresusuario[] = {
    {"leccion", Forma::entero, 1, ultimaleccion + 1},  // 21 after the last lesson was passed
    {"puntuacion", Forma::real, 0, maximapuntuacion},
    {"pulsaciones", Forma::real, 0, maximaspulsaciones},
    {"aciertos", Forma::entero, 0, maximacuenta},
    {"errores", Forma::entero, 0, maximacuenta},
    {"color panel", Forma::color, 0, 0},
    {"color fuente", Forma::color, 0, 0},
    {"color bien", Forma::color, 0, 0},
    {"color mal", Forma::color, 0, 0},
    {"tama\xF1o", Forma::entero, -cualquiera, cualquiera},
    {"dificultad", Forma::entero, -cualquiera, cualquiera},
    {"sonido", Forma::entero, -cualquiera, cualquiera},
    {"siguiente tecla", Forma::entero, -cualquiera, cualquiera},
};

// "leccion" is checked against the key's own number apart.
constexpr ValorConocido valoresleccion[] = {
    {"puntuacion", Forma::real, 0, maximapuntuacion}, {"pulsaciones", Forma::real, 0, maximaspulsaciones},
    {"aciertos", Forma::entero, 0, maximacuenta},     {"errores", Forma::entero, 0, maximacuenta},
    {"leccion", Forma::entero, 1, ultimaleccion},
};

bool posible(const ValorConocido& v, int tipo, const std::string& datos) {
    switch (v.forma) {
        case Forma::entero: {
            if (tipo != tipoentero || datos.size() != 4) return false;
            const auto n = static_cast<std::int32_t>(
                std::uint32_t(std::uint8_t(datos[0])) | std::uint32_t(std::uint8_t(datos[1])) << 8 |
                std::uint32_t(std::uint8_t(datos[2])) << 16 | std::uint32_t(std::uint8_t(datos[3])) << 24);
            return n >= v.desde && n <= v.hasta;
        }
        case Forma::real: {
            if (tipo != tipobinario || datos.size() != 8) return false;
            std::uint64_t u = 0;
            for (int i = 0; i < 8; ++i) u |= std::uint64_t(std::uint8_t(datos[i])) << (8 * i);
            const double x = std::bit_cast<double>(u);
            return std::isfinite(x) && x >= v.desde && x <= v.hasta;
        }
        case Forma::color:
            return tipo == tipobinario && datos.size() <= 4;
    }
    return false;
}

// The key's values that this program knows, under its own names, compared by our own lower case
// (the file's folded column is not trusted); every other name is left unread, the password with
// them. A known value that cannot be refuses the whole backup.
template <std::size_t N>
std::vector<ValorGuardado> valoresconocidos(sqlite3* db, std::int64_t clave,
                                            const ValorConocido (&conocidos)[N], const std::string& donde) {
    std::vector<ValorGuardado> valores;
    bool visto[N] = {};
    Consulta lee(db, "SELECT nombre, tipo, datos FROM valores WHERE clave = ?1");
    lee.entero(1, clave);
    while (lee.fila()) {
        const std::string plegado = minusculas1252(lee.columnabytes(0));
        for (std::size_t k = 0; k < N; ++k) {
            if (plegado != conocidos[k].nombre) continue;
            const auto tipo = lee.enteroen(1, 0, 255);
            const std::string datos = lee.columnabytes(2);
            if (visto[k] || !tipo || lee.columnatipo(2) != SQLITE_BLOB ||
                !posible(conocidos[k], int(*tipo), datos))
                throw imposible(a1252("un valor imposible: \"") + conocidos[k].nombre + "\" de " + donde);
            visto[k] = true;
            valores.push_back({conocidos[k].nombre, int(*tipo), datos});
        }
    }
    return valores;
}

struct Hijo {
    std::int64_t id;
    std::string plegado;
};

std::vector<Hijo> hijos(sqlite3* db, std::optional<std::int64_t> padre) {
    Consulta lee(db, "SELECT id, nombre FROM claves WHERE padre IS ?1");
    if (padre) lee.entero(1, *padre);
    std::vector<Hijo> todos;
    while (lee.fila())
        if (const auto id = lee.enteroen(0, INT64_MIN, INT64_MAX))
            todos.push_back({*id, minusculas1252(lee.columnabytes(1))});
    return todos;
}

// The one child of that name, by our own lower case; two of it cannot be.
std::optional<std::int64_t> hijo(const std::vector<Hijo>& todos, const std::string& plegado) {
    std::optional<std::int64_t> hallado;
    for (const auto& h : todos) {
        if (h.plegado != plegado) continue;
        if (hallado) throw imposible(a1252("dos claves con el nombre \"") + plegado + "\"");
        hallado = h.id;
    }
    return hallado;
}

// The names of the user keys the backup does hold, for the refusal; a few are enough.
std::string usuariosde(const std::vector<Hijo>& usuarios) {
    std::string nombres;
    for (std::size_t k = 0; k < usuarios.size() && k < 5; ++k)
        nombres += (nombres.empty() ? "\"" : ", \"") + usuarios[k].plegado + "\"";
    return usuarios.size() > 5 ? nombres + ", ..." : nombres;
}

bool haytabla(sqlite3* db, const char* nombre) {
    Consulta tabla(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = ?1");
    tabla.texto(1, nombre);
    return tabla.fila() && tabla.columnaentero(0) != 0;
}

CopiaPerfil leer(sqlite3* db, std::string_view usuario, std::int64_t ahora) {
    {
        // The answer is a text in the file's own encoding, so it is read as text, not as bytes.
        Consulta comprobacion(db, "PRAGMA quick_check");
        if (!comprobacion.fila() || comprobacion.columnatexto(0) != "ok") throw Fallo{SQLITE_CORRUPT};
    }
    Consulta marca(db, "PRAGMA application_id");
    if (!marca.fila() || marca.columnaentero(0) != marcaperfiles || !esquemaconocido(db) ||
        !haytabla(db, "claves") || !haytabla(db, "valores"))
        throw Fallo{SQLITE_NOTADB};

    std::optional<std::int64_t> producto;
    for (const char* nombre : {"software", "lumetra", "dactilo"})
        if (!(producto = hijo(hijos(db, producto), nombre))) break;
    const std::vector<Hijo> usuarios = producto ? hijos(db, *producto) : std::vector<Hijo>();
    const auto clave = hijo(usuarios, minusculas1252(usuario));
    if (!clave) {
        const std::string otros = usuariosde(usuarios);
        throw Rechazo{Lectura::deotro, otros.empty()
                                           ? a1252("la copia no contiene ningún perfil")
                                           : a1252("la copia es del perfil de ") + otros +
                                                 a1252(", no del de \"") + std::string(usuario) + "\""};
    }

    CopiaPerfil copia;
    copia.valores = valoresconocidos(db, *clave, valoresusuario, a1252("la cuenta"));
    const std::vector<Hijo> subclaves = hijos(db, *clave);
    for (std::int32_t n = 1; n <= ultimaleccion; ++n) {
        const std::string nombre = "leccion" + std::to_string(n);
        const auto leccion = hijo(subclaves, nombre);
        if (!leccion) continue;
        auto valores = valoresconocidos(db, *leccion, valoresleccion, "\"" + nombre + "\"");
        for (const auto& v : valores)
            if (v.nombre == "leccion" && v.datos != std::string{char(n), 0, 0, 0})
                throw imposible(a1252("un valor imposible: \"leccion\" de \"") + nombre + "\"");
        copia.lecciones.push_back({n, std::move(valores)});
    }

    const auto abrir = [db](const char* sql) { return Consulta(db, sql); };
    if (haytabla(db, "intentos")) {
        HistoriaLeida historia =
            leerfilasintentos(*clave, ventanafechas(ahora), abrir, haycifrasenintentos(abrir));
        if (historia.imposibles > 0) throw imposible(a1252("un intento con cifras imposibles"));
        for (const auto& cifras : historia.cifras)
            if (!cifras.empty() && !paqueteposible(cifras))
                throw imposible(a1252("un intento con cifras por tecla dañadas"));
        copia.intentos = std::move(historia.intentos);
        copia.cifras = std::move(historia.cifras);
    }
    copia.cifras.resize(copia.intentos.size());
    if (haytabla(db, "teclas") && haytabla(db, "confusiones")) {
        TeclasLeidas teclas = leerfilasteclas(*clave, abrir);
        if (teclas.imposibles > 0) throw imposible(a1252("cifras por tecla imposibles"));
        copia.teclas = std::move(teclas.cuenta);
    }
    return copia;
}

// The backup's bytes, read through one descriptor of a regular file that is not the store's own: a
// pipe would hold the open (or the read) until someone writes into it, and a device has no end.
// Opened without waiting, so a pipe is seen for what it is.
// Bytes in memory from sqlite3_malloc64, which SQLite can take over.
struct Bytes {
    unsigned char* datos;
    std::size_t largo;
    Bytes(unsigned char* d, std::size_t l) : datos(d), largo(l) {}
    Bytes(Bytes&& otros) noexcept : datos(std::exchange(otros.datos, nullptr)), largo(otros.largo) {}
    Bytes(const Bytes&) = delete;
    Bytes& operator=(const Bytes&) = delete;
    ~Bytes() { sqlite3_free(datos); }
};

Bytes leerfichero(const std::string& ruta, const std::string& rutaperfiles) {
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw Fallo{SQLITE_CANTOPEN};
    struct Cerrar {
        int fd;
        ~Cerrar() { ::close(fd); }
    } cerrar{fd};
    struct stat st {
    }, propio{};
    if (::fstat(fd, &st) != 0) throw Fallo{SQLITE_CANTOPEN};
    if (S_ISDIR(st.st_mode)) throw Rechazo{Lectura::ajena, a1252("es una carpeta, no un archivo")};
    if (!S_ISREG(st.st_mode))
        throw Rechazo{Lectura::ajena,
                      a1252("no es un archivo, sino una tubería, un dispositivo o un socket")};
    if (::stat(rutaperfiles.c_str(), &propio) == 0 && propio.st_dev == st.st_dev &&
        propio.st_ino == st.st_ino)
        throw Rechazo{Lectura::propia, a1252("es el propio archivo de perfiles")};
    if (st.st_size > tamanomaximocopia)
        throw Rechazo{Lectura::ajena,
                      a1252("es demasiado grande para ser una copia de seguridad de un perfil")};
    // Read straight into the memory SQLite takes over: a whole backup is copied once, not thrice.
    Bytes bytes{static_cast<unsigned char*>(sqlite3_malloc64(std::uint64_t(st.st_size) + 1)), 0};
    if (!bytes.datos) throw Fallo{SQLITE_NOMEM};
    while (bytes.largo < std::size_t(st.st_size)) {
        const ssize_t leido = ::read(fd, bytes.datos + bytes.largo, std::size_t(st.st_size) - bytes.largo);
        if (leido == 0) break;  // cut short since: what is there is judged
        if (leido < 0) {
            if (errno == EINTR) continue;
            throw Fallo{SQLITE_IOERR};
        }
        bytes.largo += std::size_t(leido);
    }
    return bytes;
}

// A read-only database in memory holding those bytes. It reads only what it holds: nothing in the
// file's schema may compute data or run (no triggers, views, untrusted functions), and no text, blob
// or statement may grow past a profile's needs.
sqlite3* abrirenmemoria(Bytes bytes) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw Fallo{SQLITE_NOMEM};
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 1000000);
    sqlite3_limit(db, SQLITE_LIMIT_SQL_LENGTH, 100000);
    sqlite3_limit(db, SQLITE_LIMIT_COLUMN, 100);
    sqlite3_limit(db, SQLITE_LIMIT_EXPR_DEPTH, 100);
    sqlite3_limit(db, SQLITE_LIMIT_COMPOUND_SELECT, 10);
    sqlite3_limit(db, SQLITE_LIMIT_FUNCTION_ARG, 8);
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_limit(db, SQLITE_LIMIT_TRIGGER_DEPTH, 0);
    // A file in write-ahead-log mode (a copy of a live store) is read as one with a rollback
    // journal: SQLite cannot keep a log beside a database in memory, and a log is not read anyway.
    unsigned char* datos = bytes.datos;
    if (bytes.largo >= 100 && std::memcmp(datos, "SQLite format 3", 16) == 0 && datos[18] == 2 &&
        datos[19] == 2)
        datos[18] = datos[19] = 1;
    const auto largo = sqlite3_int64(bytes.largo);
    bytes.datos = nullptr;  // SQLite frees it, even when it fails
    if (sqlite3_deserialize(db, "main", datos, largo, largo,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) {
        sqlite3_close(db);
        throw Fallo{SQLITE_NOMEM};
    }
    return db;
}

// `porque` in Windows-1252.
CopiaLeida rechazo(const std::string& ruta, Lectura estado, const std::string& porque) {
    return CopiaLeida{estado,
                      {},
                      a1252("No se puede restaurar \"") + a1252(ruta) + "\": " + porque +
                          a1252(". No se ha cambiado nada.")};
}

}  // namespace

CopiaLeida leercopia(const std::string& ruta, std::string_view usuario, const std::string& rutaperfiles,
                     std::int64_t ahora) {
    sqlite3* db = nullptr;
    CopiaLeida leida{Lectura::leida, {}, {}};
    try {
        db = abrirenmemoria(leerfichero(ruta, rutaperfiles));
        leida.copia = leer(db, usuario, ahora);
    } catch (const Rechazo& r) {
        leida = rechazo(ruta, r.estado, r.porque);
    } catch (const Fallo& f) {
        switch (f.codigo & 0xFF) {
            case SQLITE_NOTADB:
                leida = rechazo(ruta, Lectura::ajena,
                                a1252("no es una copia de seguridad de perfiles de este programa"));
                break;
            case SQLITE_CANTOPEN:
            case SQLITE_PERM:
            case SQLITE_AUTH:
                leida = rechazo(ruta, Lectura::fallida,
                                a1252("no se puede abrir (permiso denegado o ruta no válida)"));
                break;
            case SQLITE_NOMEM:
                leida = rechazo(ruta, Lectura::fallida, a1252("no hay memoria para leerlo"));
                break;
            default:
                leida = rechazo(ruta, Lectura::danada, a1252("el archivo está dañado"));
        }
    }
    sqlite3_close(db);
    return leida;
}
