#include "profile/profilestore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "lessons/paquetecuenta.h"
#include "profile/columnassqlite.h"
#include "profile/escribircopia.h"
#include "profile/escriturasegura.h"
#include "profile/esquema.h"
#include "profile/filasperfil.h"
#include "profile/vfsliteral.h"
#include "texto/texto1252.h"

namespace {

// Long enough for the other copy of the program to finish a sign-in (one key derivation) and a
// few writes; a copy that still cannot get the lock after this reports the file as busy.
constexpr int esperamaxima_ms = 10000;

constexpr const char* insertarintento =
    "INSERT OR IGNORE INTO intentos (usuario, leccion, inicio, segundos, aciertos, errores, pulsaciones, "
    "puntuacion, dificultad, cifras) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)";

std::string tipoinvalido(std::string_view nombre) {
    return "Invalid data type for '" + std::string(nombre) + "'";
}

std::string motivo(int codigo) {
    switch (codigo & 0xFF) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return a1252("está dañado o no es un archivo de perfiles");
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return a1252("no se puede abrir (permiso denegado o ruta no válida)");
        case SQLITE_READONLY:
            return a1252("es de solo lectura");
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return a1252("está ocupado por otra copia del programa");
        case SQLITE_FULL:
            return a1252("no cabe en el disco");
        case SQLITE_IOERR:
            return a1252("no se puede leer o escribir");
        default:
            return sqlite3_errstr(codigo);
    }
}

std::string mensajefichero(const std::string& ruta, const std::string& porque) {
    return a1252("No se puede usar el archivo de perfiles \"") + a1252(ruta) + "\": " + porque +
           a1252(". El archivo se ha dejado como estaba.");
}

std::string bytesentero(std::int32_t valor) {
    const auto u = static_cast<std::uint32_t>(valor);
    return {char(u), char(u >> 8), char(u >> 16), char(u >> 24)};
}

std::string bytesreal(double valor) {
    const auto u = std::bit_cast<std::uint64_t>(valor);
    std::string bytes(8, '\0');
    for (int i = 0; i < 8; ++i) bytes[i] = char(u >> (8 * i));
    return bytes;
}

template <class Entero>
Entero desdebytes(const std::string& bytes) {
    Entero u = 0;
    for (std::size_t i = 0; i < sizeof(Entero); ++i) u |= Entero(std::uint8_t(bytes[i])) << (8 * i);
    return u;
}

}  // namespace

std::string fallodatos(std::string_view nombre) {
    return "Failed to get data for '" + std::string(nombre) + "'";
}

// A prepared statement, kept by the store for the connection's life and made ready again on every
// way out, since preparing costs more than running most of them; a failure to prepare or to step is
// the store's failure. One the store dropped with its connection meanwhile is left alone.
class ProfileStore::Sentencia : public ColumnasSqlite {
  public:
    Sentencia(ProfileStore& almacen, const char* sql)
        : ColumnasSqlite(almacen.preparada(sql)), almacen_(almacen), generacion_(almacen.generacion_) {}
    ~Sentencia() {
        if (almacen_.generacion_ != generacion_) return;
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
    }
    Sentencia(const Sentencia&) = delete;
    Sentencia& operator=(const Sentencia&) = delete;

    void bytes(int i, std::string_view b) {
        // A zero-length blob must not be bound from a null pointer, or it becomes NULL.
        sqlite3_bind_blob(st_, i, b.empty() ? "" : b.data(), int(b.size()), SQLITE_TRANSIENT);
    }
    void entero(int i, std::int64_t v) { sqlite3_bind_int64(st_, i, v); }
    void real(int i, double v) { sqlite3_bind_double(st_, i, v); }
    void bytesonulo(int i, std::string_view b) {
        if (b.empty())
            sqlite3_bind_null(st_, i);
        else
            bytes(i, b);
    }
    void enteroonulo(int i, std::optional<std::int64_t> v) {
        v ? sqlite3_bind_int64(st_, i, *v) : sqlite3_bind_null(st_, i);
    }
    void reiniciar() { sqlite3_reset(st_); }
    // Whether a row came; false once the statement is done.
    bool fila() {
        const int paso = sqlite3_step(st_);
        if (paso != SQLITE_ROW && paso != SQLITE_DONE) almacen_.fallarconexion();
        return paso == SQLITE_ROW;
    }

  private:
    ProfileStore& almacen_;
    std::uint64_t generacion_;
};

sqlite3_stmt* ProfileStore::preparada(const char* sql) {
    sqlite3* db = conexion();
    auto& st = preparadas_[sql];
    if (!st && sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
        preparadas_.erase(sql);
        fallarconexion();
    }
    return st;
}

ProfileStore::ProfileStore(std::string ruta, const SistemaFicheros& sistema)
    : ruta_(std::move(ruta)), nombre_(ruta_.substr(ruta_.rfind('/') + 1)), sistema_(sistema) {}

ProfileStore::~ProfileStore() {
    desconectar();
}

void ProfileStore::desconectar() {
    for (auto& [sql, st] : preparadas_) sqlite3_finalize(st);
    preparadas_.clear();
    ++generacion_;
    conintentos_ = false;
    conteclas_ = false;
    sqlite3_close_v2(db_);
    db_ = nullptr;
    abierta_.reset();
}

void ProfileStore::fallar(int codigo) {
    const std::string mensaje = mensajefichero(ruta_, motivo(codigo));
    const int primario = codigo & 0xFF;
    // Closing the last connection would copy the -wal into the file; a damaged file is left as it is.
    if (db_ && (primario == SQLITE_CORRUPT || primario == SQLITE_NOTADB))
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A connection that found damage or lost its file is dropped, so the next operation checks again.
    if (primario == SQLITE_CORRUPT || primario == SQLITE_NOTADB || primario == SQLITE_IOERR ||
        primario == SQLITE_CANTOPEN)
        desconectar();
    throw ErrorAlmacen(mensaje);
}

void ProfileStore::fallarconexion() {
    fallar(sqlite3_extended_errcode(db_));
}

void ProfileStore::ejecutar(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fallarconexion();
}

sqlite3* ProfileStore::conexion() {
    if (!db_) conectar();
    return db_;
}

void ProfileStore::conectar() {
    try {
        abrirycomprobar();
    } catch (...) {
        desconectar();
        throw;
    }
}

void ProfileStore::abrirycomprobar() {
    if (const auto problema = prepararfichero(ruta_)) throw ErrorAlmacen(mensajefichero(ruta_, *problema));
    if (const auto problema = carpeta_.abrir(ruta_)) throw ErrorAlmacen(mensajefichero(ruta_, *problema));
    rutasqlite_ = carpeta_.rutasqlite(nombre_);
    quitarrestos(ruta_);
    const std::string carpeta = carpetade(ruta_);
    // WAL shares its index through memory, which copies on two machines cannot share, so on a
    // network file system the file keeps a rollback journal. That needs no switch of mode, and
    // SQLite's own locks keep two first runs apart there without the folder lock (NFS would refuse
    // it anyway).
    const bool enred = sistema_.enred(carpeta);
    CerrojoCarpeta cerrojo;
    if (!enred)
        if (const auto problema = cerrojo.tomar(carpeta_, sistema_, esperamaxima_ms))
            throw ErrorAlmacen(mensajefichero(ruta_, *problema));
    // SQLite would open a file the user cannot write read-only, and leave its -wal and -shm behind
    // as read-only as the file; so such a file is refused before SQLite sees it.
    if (::faccessat(carpeta_.fd(), nombre_.c_str(), R_OK | W_OK, AT_EACCESS) != 0)
        fallar(::faccessat(carpeta_.fd(), nombre_.c_str(), R_OK, AT_EACCESS) == 0 ? SQLITE_READONLY
                                                                                  : SQLITE_CANTOPEN);
    comprobar();
    privatizarfichero(carpeta_, nombre_);
    abrir(SQLITE_OPEN_READWRITE);
    ejecutar(enred ? "PRAGMA journal_mode=DELETE" : "PRAGMA journal_mode=WAL");
    ejecutar("PRAGMA synchronous=FULL");
    ejecutar("PRAGMA foreign_keys=ON");
    crearesquema();
    // Asked once: after crearesquema a marked file has the history, and nothing takes it away.
    conintentos_ = hayintentos();
    conteclas_ = hayteclas();
}

void ProfileStore::abrir(int modo) {
    // Without SQLITE_OPEN_CREATE: the file exists now, and a vanished one must not be remade 0644.
    // Through the folder held open, where the system allows it.
    const int rc = rutasqlite_ ? sqlite3_open_v2(rutasqlite_->c_str(), &db_, modo, vfsliteral())
                               : sqlite3_open_v2(ruta_.c_str(), &db_, modo, nullptr);
    if (rc != SQLITE_OK) fallar(rc);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, esperamaxima_ms);
}

// Damage and a file of another program are looked for before anything is written, on a connection
// that cannot write: closing it copies nothing from the -wal into the file. Any -wal and -shm that
// SQLite makes for the check go again when the file is refused; no other copy can be using them,
// since one that had the file open would have made them, and the folder lock keeps copies from
// opening it meanwhile. Only a rollback journal, which a copy that died in the middle of a write
// leaves on a network file system, needs a connection that can write: it puts the journal back.
void ProfileStore::comprobar() {
    const auto existe = [this](const char* sufijo) {
        struct stat st {};
        return ::fstatat(carpeta_.fd(), (nombre_ + sufijo).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    };
    const bool habiawal = existe("-wal"), habiashm = existe("-shm");
    try {
        abrir(existe("-journal") ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY);
        {
            Sentencia comprobacion(*this, "PRAGMA quick_check");
            if (!comprobacion.fila() || comprobacion.columnatexto(0) != "ok") fallar(SQLITE_CORRUPT);
        }
        if (!esnuestro())
            throw ErrorAlmacen(mensajefichero(ruta_, a1252("es una base de datos de otro programa")));
        desconectar();
    } catch (...) {
        desconectar();
        if (!habiawal) ::unlinkat(carpeta_.fd(), (nombre_ + "-wal").c_str(), 0);
        if (!habiashm) ::unlinkat(carpeta_.fd(), (nombre_ + "-shm").c_str(), 0);
        throw;
    }
}

// Marked as this program's; or unmarked and either empty (a new file) or holding exactly the two
// tables, with their automatic indexes, of a file made before files were marked.
bool ProfileStore::esnuestro() {
    Sentencia marca(*this, "PRAGMA application_id");
    const std::int64_t id = marca.fila() ? marca.columnaentero(0) : 0;
    if (id != 0) return id == marcaperfiles;
    Sentencia objetos(*this,
                      "SELECT count(*), count(CASE WHEN type = 'table' AND sql IN (CAST(?1 AS TEXT), "
                      "CAST(?2 AS TEXT)) THEN 1 END) FROM sqlite_master");
    objetos.bytes(1, tablaclaves);
    objetos.bytes(2, tablavalores);
    if (!objetos.fila()) return false;
    const std::int64_t todos = objetos.columnaentero(0), tablas = objetos.columnaentero(1);
    return todos == 0 || (todos == 4 && tablas == 2);
}

// A new file gets its tables, its index and its mark together; a marked file made before the
// history gains it. The questions are asked again under the write lock, since on a network file
// system another copy may be making them at the same time.
void ProfileStore::crearesquema() {
    const auto vacio = [this] {
        Sentencia objetos(*this, "SELECT count(*) FROM sqlite_master");
        return objetos.fila() && objetos.columnaentero(0) == 0;
    };
    const auto sinhistoria = [this] {
        Sentencia marca(*this, "PRAGMA application_id");
        return marca.fila() && marca.columnaentero(0) == marcaperfiles && !hayintentos();
    };
    const auto sincifras = [this] {
        return hayintentos() &&
               !haycifrasenintentos([this](const char* sql) { return Sentencia(*this, sql); });
    };
    if (!vacio() && !sinhistoria() && !sincifras()) return;
    ejecutar("BEGIN IMMEDIATE");
    if (vacio()) {
        ejecutar(tablaclaves);
        ejecutar(tablavalores);
        ejecutar(indiceraiz);
        ejecutar(("PRAGMA application_id = " + std::to_string(marcaperfiles)).c_str());
    }
    if (sinhistoria()) ejecutar(tablaintentos);
    if (sincifras()) ejecutar(columnacifras);
    ejecutar("COMMIT");
}

ProfileStore::Transaccion::Transaccion(ProfileStore& almacen, Modo modo) : almacen_(almacen) {
    almacen_.conexion();
    almacen_.ejecutar(modo == escritura ? "BEGIN IMMEDIATE" : "BEGIN");
    abierta_ = true;
}

ProfileStore::Transaccion::~Transaccion() {
    almacen_.abierta_.reset();
    if (abierta_ && almacen_.db_) sqlite3_exec(almacen_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void ProfileStore::Transaccion::confirmar() {
    almacen_.abierta_.reset();
    // A failure inside the transaction may have dropped the connection, and the transaction with it.
    if (!almacen_.db_) almacen_.fallar(SQLITE_IOERR);
    almacen_.ejecutar("COMMIT");
    abierta_ = false;
}

std::optional<std::int64_t> ProfileStore::buscar(std::optional<std::int64_t> desde, std::string_view ruta,
                                                 bool crear) {
    std::optional<std::int64_t> actual = desde;
    bool alguna = false;
    std::size_t inicio = 0;
    while (inicio <= ruta.size()) {
        const std::size_t fin = std::min(ruta.find('\\', inicio), ruta.size());
        const std::string_view nombre = ruta.substr(inicio, fin - inicio);
        inicio = fin + 1;
        if (nombre.empty()) continue;
        alguna = true;
        const std::string plegado = minusculas1252(nombre);

        Sentencia busca(*this, "SELECT id FROM claves WHERE padre IS ?1 AND plegado = ?2");
        busca.enteroonulo(1, actual);
        busca.bytes(2, plegado);
        if (busca.fila()) {
            actual = busca.columnaentero(0);
            continue;
        }
        if (!crear) return std::nullopt;

        Sentencia crea(*this, "INSERT INTO claves (padre, nombre, plegado) VALUES (?1, ?2, ?3)");
        crea.enteroonulo(1, actual);
        crea.bytes(2, nombre);
        crea.bytes(3, plegado);
        crea.fila();
        actual = sqlite3_last_insert_rowid(db_);
    }
    return alguna ? actual : std::nullopt;
}

bool ProfileStore::OpenKey(std::string_view ruta, bool crear) {
    abierta_ = buscar(std::nullopt, ruta, crear);
    return abierta_.has_value();
}

void ProfileStore::CloseKey() {
    abierta_.reset();
}

std::int64_t ProfileStore::claveabierta() {
    if (!abierta_) throw std::logic_error("ProfileStore: no key is open");
    return *abierta_;
}

bool ProfileStore::hayintentos() {
    Sentencia tabla(*this, "SELECT count(*) FROM sqlite_master WHERE name = 'intentos'");
    return tabla.fila() && tabla.columnaentero(0) != 0;
}

bool ProfileStore::anadirintento(const Intento& intento, std::string_view cifras) {
    const std::int64_t usuario = claveabierta();
    if (!conintentos_) return false;
    Sentencia fila(*this, insertarintento);
    ponerintento(fila, usuario, intento, cifras);
    fila.fila();
    return sqlite3_changes(db_) > 0;
}

bool ProfileStore::fundirintento(const Intento& intento, std::string_view cifras) {
    const std::int64_t usuario = claveabierta();
    if (!conintentos_) return false;
    Sentencia fila(
        *this,
        "INSERT INTO intentos (usuario, leccion, inicio, segundos, aciertos, errores, pulsaciones, "
        "puntuacion, dificultad, cifras) SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10 WHERE NOT "
        "EXISTS (SELECT 1 FROM intentos WHERE usuario = ?1 AND inicio = ?3 AND leccion = ?2)");
    ponerintento(fila, usuario, intento, cifras);
    fila.fila();
    return sqlite3_changes(db_) > 0;
}

void ProfileStore::ponerintento(Sentencia& fila, std::int64_t usuario, const Intento& intento,
                                std::string_view cifras) {
    fila.entero(1, usuario);
    fila.entero(2, intento.leccion);
    fila.entero(3, intento.inicio);
    fila.entero(4, intento.segundos);
    fila.entero(5, intento.aciertos);
    fila.entero(6, intento.errores);
    fila.real(7, intento.pulsaciones);
    fila.real(8, intento.puntuacion);
    fila.entero(9, intento.dificultad);
    fila.bytesonulo(10, cifras);
}

std::vector<Intento> ProfileStore::leerintentos(std::int64_t ahora) {
    const std::int64_t usuario = claveabierta();
    omitidas_ = 0;
    if (!conintentos_) return {};
    HistoriaLeida leida = leerfilasintentos(usuario, ventanafechas(ahora),
                                            [this](const char* sql) { return Sentencia(*this, sql); });
    omitidas_ = leida.imposibles;
    return std::move(leida.intentos);
}

// The caller's transaction holds one snapshot from which the user's rows are read, so a write of
// another copy of the program lands wholly before the copy or wholly after it. The backup is then
// made from an empty file with those rows alone: at no moment does it hold anything of another user.
void ProfileStore::copiarseguridad(const std::string& destino, std::int64_t ahora) {
    const std::int64_t usuario = claveabierta();
    const auto abrir = [this](const char* sql) { return Sentencia(*this, sql); };
    constexpr const char* delusuario =
        "WITH RECURSIVE arriba(id) AS (SELECT ?1 UNION SELECT padre FROM claves JOIN arriba USING (id) WHERE "
        "padre IS NOT NULL), abajo(id) AS (SELECT ?1 UNION SELECT claves.id FROM claves JOIN abajo ON "
        "claves.padre = abajo.id), suyas(id) AS (SELECT id FROM arriba UNION SELECT id FROM abajo) ";
    FilasCopia filas;
    filas.usuario = usuario;
    {
        Sentencia clave(*this, (std::string(delusuario) +
                                "SELECT id, padre, nombre, plegado FROM claves WHERE id IN suyas ORDER BY id")
                                   .c_str());
        clave.entero(1, usuario);
        while (clave.fila())
            filas.claves.push_back(
                {clave.columnaentero(0),
                 clave.columnatipo(1) == SQLITE_NULL ? std::nullopt : std::optional(clave.columnaentero(1)),
                 clave.columnabytes(2), clave.columnabytes(3)});
    }
    {
        Sentencia valor(*this,
                        (std::string(delusuario) +
                         "SELECT clave, nombre, plegado, tipo, datos FROM valores WHERE clave IN suyas")
                            .c_str());
        valor.entero(1, usuario);
        while (valor.fila())
            filas.valores.push_back({valor.columnaentero(0), valor.columnabytes(1), valor.columnabytes(2),
                                     valor.columnaentero(3), valor.columnabytes(4)});
    }
    if (conintentos_)
        filas.historia = leerfilasintentos(usuario, ventanafechas(ahora), abrir, haycifrasenintentos(abrir));
    filas.historia.cifras.resize(filas.historia.intentos.size());
    if (conteclas_ || hayteclas()) filas.teclas = leerfilasteclas(usuario, abrir).cuenta;

    const auto porque = escribirseguro(destino, ruta_, [&filas](const std::string& temporal, int) {
        return escribircopia(temporal, filas);
    });
    if (porque)
        throw ErrorAlmacen(a1252("No se puede hacer la copia de seguridad en \"") + a1252(destino) +
                           "\": " + *porque + a1252(". No se ha cambiado nada."));
}

bool ProfileStore::KeyExists(std::string_view nombre) {
    return buscar(claveabierta(), nombre, false).has_value();
}

std::optional<ProfileStore::Valor> ProfileStore::leer(std::string_view nombre) {
    Sentencia lee(*this, "SELECT tipo, datos FROM valores WHERE clave = ?1 AND plegado = ?2");
    lee.entero(1, claveabierta());
    lee.bytes(2, minusculas1252(nombre));
    if (!lee.fila()) return std::nullopt;
    return Valor{int(lee.columnaentero(0)), lee.columnabytes(1)};
}

void ProfileStore::escribir(std::string_view nombre, int tipo, std::string_view datos) {
    // A replaced value keeps the name it was first written with, as the registry does.
    Sentencia escribe(
        *this,
        "INSERT INTO valores (clave, nombre, plegado, tipo, datos) VALUES (?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT (clave, plegado) DO UPDATE SET tipo = excluded.tipo, datos = excluded.datos");
    escribe.entero(1, claveabierta());
    escribe.bytes(2, nombre);
    escribe.bytes(3, minusculas1252(nombre));
    escribe.entero(4, tipo);
    escribe.bytes(5, datos);
    escribe.fila();
}

// For numbers: a value of another type, or one shorter than the number, has the wrong type; one
// longer than the number is too large to read.
std::int32_t ProfileStore::ReadInteger(std::string_view nombre) {
    const auto v = leer(nombre);
    if (!v) throw ErrorAlmacen(fallodatos(nombre));
    if (v->tipo != tipoentero || v->datos.size() < 4) throw ErrorAlmacen(tipoinvalido(nombre));
    if (v->datos.size() > 4) throw ErrorAlmacen(fallodatos(nombre));
    return static_cast<std::int32_t>(desdebytes<std::uint32_t>(v->datos));
}

double ProfileStore::ReadFloat(std::string_view nombre) {
    const auto v = leer(nombre);
    if (!v) throw ErrorAlmacen(fallodatos(nombre));
    if (v->tipo != tipobinario || v->datos.size() < 8) throw ErrorAlmacen(tipoinvalido(nombre));
    if (v->datos.size() > 8) throw ErrorAlmacen(fallodatos(nombre));
    return std::bit_cast<double>(desdebytes<std::uint64_t>(v->datos));
}

int ProfileStore::ReadBinaryData(std::string_view nombre, void* destino, int tamano) {
    const auto v = leer(nombre);
    if (!v) return 0;
    if (v->tipo != tipobinario) throw ErrorAlmacen(tipoinvalido(nombre));
    if (v->datos.size() > std::size_t(tamano)) throw ErrorAlmacen(fallodatos(nombre));
    std::memcpy(destino, v->datos.data(), v->datos.size());
    return int(v->datos.size());
}

bool ProfileStore::ValueExists(std::string_view nombre) {
    return leer(nombre).has_value();
}

std::string ProfileStore::ReadString(std::string_view nombre) {
    const auto v = leer(nombre);
    if (!v) return {};
    if (v->tipo != tipotexto) throw ErrorAlmacen(tipoinvalido(nombre));
    return v->datos.substr(0, v->datos.find('\0'));
}

void ProfileStore::escribirvalor(std::string_view nombre, int tipo, std::string_view datos) {
    escribir(nombre, tipo, datos);
}

void ProfileStore::WriteInteger(std::string_view nombre, std::int32_t valor) {
    escribir(nombre, tipoentero, bytesentero(valor));
}

void ProfileStore::WriteFloat(std::string_view nombre, double valor) {
    escribir(nombre, tipobinario, bytesreal(valor));
}

void ProfileStore::WriteBinaryData(std::string_view nombre, const void* datos, int tamano) {
    escribir(nombre, tipobinario, std::string_view(static_cast<const char*>(datos), std::size_t(tamano)));
}

void ProfileStore::WriteString(std::string_view nombre, std::string_view texto) {
    escribir(nombre, tipotexto, texto.substr(0, texto.find('\0')));
}

bool ProfileStore::hayteclas() {
    Sentencia tabla(*this, "SELECT count(*) FROM sqlite_master WHERE name = 'teclas'");
    return tabla.fila() && tabla.columnaentero(0) != 0;
}

void ProfileStore::sumarteclas(const CuentaTeclas& cuenta) {
    escribirteclas(cuenta,
                   "INSERT INTO teclas VALUES (?1, ?2, ?3, ?4) ON CONFLICT (usuario, tecla) DO UPDATE SET "
                   "intentos = intentos + excluded.intentos, errores = errores + excluded.errores",
                   "INSERT INTO confusiones VALUES (?1, ?2, ?3, ?4) ON CONFLICT (usuario, esperada, pulsada) "
                   "DO UPDATE SET veces = veces + excluded.veces");
}

void ProfileStore::fundirteclas(const CuentaTeclas& cuenta) {
    escribirteclas(
        cuenta,
        "INSERT INTO teclas VALUES (?1, ?2, ?3, ?4) ON CONFLICT (usuario, tecla) DO UPDATE SET "
        "intentos = excluded.intentos, errores = excluded.errores WHERE excluded.intentos > intentos",
        "INSERT INTO confusiones VALUES (?1, ?2, ?3, ?4) ON CONFLICT (usuario, esperada, pulsada) "
        "DO UPDATE SET veces = excluded.veces WHERE excluded.veces > veces");
}

void ProfileStore::escribirteclas(const CuentaTeclas& cuenta, const char* sqltecla, const char* sqlpar) {
    const std::int64_t usuario = claveabierta();
    if (cuenta.vacia()) return;
    if (!conteclas_ && !hayteclas()) {
        // A file from before files were marked is known by its two tables alone, so it keeps no figures.
        Sentencia marca(*this, "PRAGMA application_id");
        if (!marca.fila() || marca.columnaentero(0) != marcaperfiles) return;
        ejecutar(tablasteclas);
    }
    Sentencia tecla(*this, sqltecla);
    for (int t = 0; t < 256; ++t) {
        if (cuenta.intentos(std::uint8_t(t)) == 0) continue;
        tecla.reiniciar();
        tecla.entero(1, usuario);
        tecla.entero(2, t);
        tecla.entero(3, cuenta.intentos(std::uint8_t(t)));
        tecla.entero(4, cuenta.errores(std::uint8_t(t)));
        tecla.fila();
    }
    Sentencia par(*this, sqlpar);
    for (const auto& c : cuenta.confusiones()) {
        par.reiniciar();
        par.entero(1, usuario);
        par.entero(2, c.esperada);
        par.entero(3, c.pulsada);
        par.entero(4, c.veces);
        par.fila();
    }
}

CuentaTeclas ProfileStore::leerteclas() {
    const std::int64_t usuario = claveabierta();
    const auto abrir = [this](const char* sql) { return Sentencia(*this, sql); };
    TeclasLeidas leidas;
    if (conteclas_ || hayteclas()) leidas = leerfilasteclas(usuario, abrir);
    if (conintentos_) {
        Sentencia fila(*this, "SELECT cifras FROM intentos WHERE usuario = ?1 AND cifras IS NOT NULL");
        fila.entero(1, usuario);
        while (fila.fila())
            if (!sumarpaquete(leidas.cuenta, fila.columnabytes(0))) ++leidas.imposibles;
    }
    omitidas_ = leidas.imposibles;
    return std::move(leidas.cuenta);
}
