#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lessons/cuentateclas.h"
#include "profile/carpetaperfiles.h"
#include "profile/cifrasleccion.h"
#include "profile/intento.h"

struct sqlite3;
struct sqlite3_stmt;

// A failure of the store, with the text the window shows (Windows-1252): a value that cannot be
// read ("Failed to get data for '%s'", "Invalid data type for '%s'") or a file that cannot be used.
class ErrorAlmacen : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Marks a profile file as this program's ("Tecl"), in the file's header (PRAGMA application_id).
inline constexpr int marcaperfiles = 0x5465636C;

// The message for a value that is missing or too large to read.
std::string fallodatos(std::string_view nombre);

// The registry-shaped tree of keys and typed values that holds every profile, kept in one SQLite
// file (tables claves and valores). Key and value names are compared by their Windows-1252 lower
// case. A key is opened and closed within one operation; the SQLite connection stays open for
// the store's life but holds no lock between transactions.
//
// Every failure throws ErrorAlmacen. A file that cannot be opened, that fails SQLite's quick check,
// or that another program made, is reported and left exactly as it was; nothing is written to it.
// Files this program makes carry its mark (PRAGMA application_id).
class ProfileStore : public LecturaCifras {
  public:
    // Nothing is touched until the first transaction, which makes the file's folder (0700) and
    // the file (0600) when they are missing (see prepararfichero for what it checks there). The file
    // keeps a write-ahead log, or a rollback journal on a network file system.
    explicit ProfileStore(std::string ruta, const SistemaFicheros& sistema = sistemaficheros());
    ~ProfileStore();
    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;

    const std::string& ruta() const { return ruta_; }

    // The lesson key's (or for 0 the user key's) four figures, in one reading transaction.
    CifrasGuardadas cifrasleccion(const std::string& usuario, std::int32_t n) override;

    // The finished exercises of the open key (a user), in a table of their own beside the tree, made
    // with the others in every marked file. An unmarked file keeps its two tables and no history.
    // `cifras` are the exercise's per-key figures, packed (empty: none). Says whether the row was
    // added: an attempt alike in every figure is there already, and a file without history keeps none.
    bool anadirintento(const Intento& intento, std::string_view cifras = {});
    // Adds the attempt unless one with the same start and lesson is there already; says whether it did.
    bool fundirintento(const Intento& intento, std::string_view cifras = {});
    // Oldest start first. A row with a figure that cannot be (limitesperfil.h; its start outside the
    // window around `ahora`) is left out, so no chart, export or sort meets it, and counted.
    std::vector<Intento> leerintentos(std::int64_t ahora);
    // A consistent copy of the open key's user alone, the keys above it and everything below it, with
    // that user's rows beside the tree (as leerintentos and leerteclas read them), at `destino`: a
    // profile file of its own, written as escribirseguro writes. Inside the caller's transaction, so
    // the user found is the user copied.
    void copiarseguridad(const std::string& destino, std::int64_t ahora);

    // One profile operation. A writing one takes the write lock at once, so two running copies
    // queue behind each other (each waits up to its busy timeout) instead of failing half-way.
    // Whatever is not confirmed is rolled back.
    class Transaccion {
      public:
        enum Modo { lectura, escritura };
        Transaccion(ProfileStore& almacen, Modo modo);
        ~Transaccion();
        Transaccion(const Transaccion&) = delete;
        Transaccion& operator=(const Transaccion&) = delete;
        void confirmar();

      private:
        ProfileStore& almacen_;
        bool abierta_ = false;
    };

    // Paths are key names joined by backslashes, from the root; empty names are skipped.
    bool OpenKey(std::string_view ruta, bool crear);
    bool KeyExists(std::string_view nombre);  // a subkey (or path) under the open key
    std::int32_t ReadInteger(std::string_view nombre);
    double ReadFloat(std::string_view nombre);
    // Copies the value's bytes and gives their count; a missing value copies nothing.
    int ReadBinaryData(std::string_view nombre, void* destino, int tamano);
    std::string ReadString(std::string_view nombre);  // up to the first NUL; missing gives ""
    bool ValueExists(std::string_view nombre);
    void WriteInteger(std::string_view nombre, std::int32_t valor);
    void WriteFloat(std::string_view nombre, double valor);
    void WriteBinaryData(std::string_view nombre, const void* datos, int tamano);
    void WriteString(std::string_view nombre, std::string_view texto);
    // A value as the file keeps it: one of the registry's type numbers and the bytes of that type.
    void escribirvalor(std::string_view nombre, int tipo, std::string_view datos);
    void CloseKey();

    // The per-key figures of the open key (a user), in tables of their own beside the tree, added
    // to what is there. The first addition makes the tables inside the caller's writing
    // transaction; an unmarked file keeps its two tables and no figures.
    void sumarteclas(const CuentaTeclas& cuenta);
    // The same, but each key's and each confusion's figures are taken only when they count more
    // than the stored ones: the counts only grow, so the larger is the later one, and taking the
    // same figures twice changes nothing.
    void fundirteclas(const CuentaTeclas& cuenta);
    // What the tables hold and every attempt's own figures, added up. A row or a packet of figures
    // that cannot be is left out and counted.
    CuentaTeclas leerteclas();
    // The rows and packets that the last leerintentos or leerteclas left out.
    std::size_t omitidas() const { return omitidas_; }

  private:
    class Sentencia;
    struct Valor {
        int tipo;
        std::string datos;
    };

    sqlite3* conexion();
    sqlite3_stmt* preparada(const char* sql);
    void ponerintento(Sentencia& fila, std::int64_t usuario, const Intento& intento, std::string_view cifras);
    void escribirteclas(const CuentaTeclas& cuenta, const char* sqltecla, const char* sqlpar);
    void conectar();
    void abrirycomprobar();
    void abrir(int modo);
    void comprobar();
    bool esnuestro();
    bool hayintentos();
    void crearesquema();
    bool hayteclas();
    void desconectar();
    [[noreturn]] void fallar(int codigo);
    [[noreturn]] void fallarconexion();
    void ejecutar(const char* sql);
    std::optional<std::int64_t> buscar(std::optional<std::int64_t> desde, std::string_view ruta, bool crear);
    std::optional<Valor> leer(std::string_view nombre);
    void escribir(std::string_view nombre, int tipo, std::string_view datos);
    std::int64_t claveabierta();

    std::string ruta_;
    std::string nombre_;  // the file's name in its folder
    const SistemaFicheros& sistema_;
    CarpetaAbierta carpeta_;
    std::optional<std::string> rutasqlite_;  // how SQLite reaches the file through carpeta_
    sqlite3* db_ = nullptr;
    std::optional<std::int64_t> abierta_;
    // The connection's prepared statements by their text; dropped with it, which counts a generation.
    std::unordered_map<std::string, sqlite3_stmt*> preparadas_;
    std::uint64_t generacion_ = 0;
    bool conintentos_ = false;  // the file has the history; asked once per connection
    // The figures' tables were there when the connection opened; until then they are asked for at
    // each use, since a table made in a transaction that rolls back is gone again.
    bool conteclas_ = false;
    std::size_t omitidas_ = 0;
};
