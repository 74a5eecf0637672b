/*
 * Keeps unsent items in one SQLite table until they are removed by id. Each operation reaches the
 * file through db(), which opens it and makes the table on first use, so building the object
 * touches no disk. Statements are held in a Sentencia, and a failed step goes to fallar, which
 * throws. Writing and removing set a different flush level on the same connection, so each sets
 * its own before it starts.
 */
#include "aula/bandejasalida.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "texto/texto1252.h"

namespace {

// A statement that is finalised however it ends.
struct Sentencia {
    // Stays null when the preparation fails; sqlite3_finalize takes null as nothing to do.
    sqlite3_stmt* s = nullptr;
    ~Sentencia() { sqlite3_finalize(s); }
};

}  // namespace

BandejaSalida::BandejaSalida(std::string ruta) : ruta_(std::move(ruta)) {}

BandejaSalida::~BandejaSalida() {
    sqlite3_close(db_);
}

void BandejaSalida::fallar() {
    // The message is copied before the throw unwinds, since finalising a statement or a later call
    // may replace SQLite's text. db_ is null here only if SQLite could not allocate the
    // connection.
    throw std::runtime_error(a1252("No se puede usar la bandeja de salida del aula «" + ruta_ + "»: ") +
                             (db_ ? sqlite3_errmsg(db_) : "sin memoria"));
}

// Made on first use: the folder 0700 and the file 0600 before SQLite opens it, so no other user of
// the PC ever reads what waits in it.
sqlite3* BandejaSalida::db() {
    if (db_) return db_;
    const auto carpeta = std::filesystem::path(ruta_).parent_path();
    std::error_code error;
    // Only a folder made here has its mode set; one that exists keeps its own. A bare file name
    // has no parent and needs no folder.
    if (!carpeta.empty() && !std::filesystem::exists(carpeta, error)) {
        std::filesystem::create_directories(carpeta, error);
        ::chmod(carpeta.c_str(), 0700);
    }
    // The mode counts only when the file is created, and a symbolic link in its place is refused.
    // SQLite is opened below without its create flag, so the file must exist by then; an empty one
    // is a valid new database.
    const int fd = ::open(ruta_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        throw std::runtime_error(a1252("No se puede crear la bandeja de salida del aula «" + ruta_ + "»."));
    ::close(fd);
    if (sqlite3_open_v2(ruta_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) !=
        SQLITE_OK)
        fallar();
    // Waits up to five seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 5000);
    // A write-ahead log: one flush to disk per kept item.
    ejecutar(
        "PRAGMA journal_mode = WAL;"
        "CREATE TABLE IF NOT EXISTS pendientes (id BLOB PRIMARY KEY, rol TEXT NOT NULL, esintento INTEGER "
        "NOT NULL,"
        " leccion INTEGER, inicio INTEGER, segundos INTEGER, aciertos INTEGER, errores INTEGER, pulsaciones "
        "REAL,"
        " puntuacion REAL, dificultad INTEGER, cifras BLOB NOT NULL, orden INTEGER NOT NULL)");
    return db_;
}

void BandejaSalida::ejecutar(const char* sql) {
    if (sqlite3_exec(db(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) fallar();
}

void BandejaSalida::guardar(const Pendiente& p) {
    // Set on every call, because quitar leaves the connection at NORMAL, where a commit in the
    // write-ahead log is not flushed at once.
    ejecutar("PRAGMA synchronous = FULL");
    Sentencia st;
    // An id already kept is ignored and the step still ends in SQLITE_DONE, so the first copy
    // stays. The order number is one above the highest left: 1 in an empty table, 8 when 4 and 7
    // remain.
    if (sqlite3_prepare_v2(db(),
                           "INSERT OR IGNORE INTO pendientes VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
                           " (SELECT coalesce(max(orden), 0) + 1 FROM pendientes))",
                           -1, &st.s, nullptr) != SQLITE_OK)
        fallar();
    const Intento& i = p.intento;
    sqlite3_bind_blob(st.s, 1, p.id.data(), int(p.id.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(st.s, 2, p.rol.data(), int(p.rol.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(st.s, 3, p.esintento);
    sqlite3_bind_int(st.s, 4, i.leccion);
    sqlite3_bind_int64(st.s, 5, i.inicio);
    sqlite3_bind_int(st.s, 6, i.segundos);
    sqlite3_bind_int(st.s, 7, i.aciertos);
    sqlite3_bind_int(st.s, 8, i.errores);
    sqlite3_bind_double(st.s, 9, i.pulsaciones);
    sqlite3_bind_double(st.s, 10, i.puntuacion);
    sqlite3_bind_int(st.s, 11, i.dificultad);
    // An empty string still has a non-null data(), so it is bound as an empty blob. A NULL would
    // break NOT NULL, and OR IGNORE would drop the row without an error.
    sqlite3_bind_blob(st.s, 12, p.cifras.data(), int(p.cifras.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st.s) != SQLITE_DONE) fallar();
}

std::vector<Pendiente> BandejaSalida::de(const std::string& rol) {
    Sentencia st;
    if (sqlite3_prepare_v2(db(),
                           "SELECT id, esintento, leccion, inicio, segundos, aciertos, errores, pulsaciones,"
                           " puntuacion, dificultad, cifras FROM pendientes WHERE rol = ? ORDER BY orden",
                           -1, &st.s, nullptr) != SQLITE_OK)
        fallar();
    sqlite3_bind_text(st.s, 1, rol.data(), int(rol.size()), SQLITE_TRANSIENT);
    std::vector<Pendiente> pendientes;
    auto bytes = [&](int c) {
        // SQLite gives a null pointer for an empty blob, hence the "" with length 0.
        const auto* p = static_cast<const char*>(sqlite3_column_blob(st.s, c));
        return std::string(p ? p : "", std::size_t(sqlite3_column_bytes(st.s, c)));
    };
    int paso;
    while ((paso = sqlite3_step(st.s)) == SQLITE_ROW) {
        Pendiente p{bytes(0), rol, sqlite3_column_int(st.s, 1) != 0, {}, bytes(10)};
        // Positional: columns 2 to 9 follow the SELECT's order, so a column added there shifts
        // these indexes.
        p.intento = {sqlite3_column_int(st.s, 2),    sqlite3_column_int64(st.s, 3),
                     sqlite3_column_int(st.s, 4),    sqlite3_column_int(st.s, 5),
                     sqlite3_column_int(st.s, 6),    sqlite3_column_double(st.s, 7),
                     sqlite3_column_double(st.s, 8), sqlite3_column_int(st.s, 9)};
        pendientes.push_back(std::move(p));
    }
    // The loop also ends on an error; throwing keeps a partial list from passing as the whole.
    if (paso != SQLITE_DONE) fallar();
    return pendientes;
}

// Need not reach the disk at once: an item that comes back after a crash is sent again, and the
// server keeps it once.
void BandejaSalida::quitar(const std::string& id) {
    ejecutar("PRAGMA synchronous = NORMAL");
    Sentencia st;
    if (sqlite3_prepare_v2(db(), "DELETE FROM pendientes WHERE id = ?", -1, &st.s, nullptr) != SQLITE_OK)
        fallar();
    sqlite3_bind_blob(st.s, 1, id.data(), int(id.size()), SQLITE_TRANSIENT);
    // An id that is not in the table also ends in SQLITE_DONE, so removing twice does no harm.
    if (sqlite3_step(st.s) != SQLITE_DONE) fallar();
}
