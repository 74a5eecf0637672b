#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "profile/intento.h"

struct sqlite3;

// What a finished exercise sends to the lab's server, kept first on this PC: an attempt (with its
// packed per-key figures) or the figures of an exercise left unfinished. The id is made here, so
// the server stores it once however often it is sent.
struct Pendiente {
    std::string id;   // 16 bytes
    std::string rol;  // the learner's role: only their own connection may send it
    bool esintento = true;
    Intento intento{};
    std::string cifras;
    bool operator==(const Pendiente&) const = default;
};

// The outbox: an SQLite file of the PC's user (0600, in a 0700 folder), holding what is not yet on
// the server and never a password. A kept item is on the disk before guardar returns.
// Throws std::runtime_error with the message to show when the file cannot be used.
class BandejaSalida {
  public:
    explicit BandejaSalida(std::string ruta);
    ~BandejaSalida();
    BandejaSalida(const BandejaSalida&) = delete;
    BandejaSalida& operator=(const BandejaSalida&) = delete;

    void guardar(const Pendiente& pendiente);
    std::vector<Pendiente> de(const std::string& rol);  // oldest first
    void quitar(const std::string& id);

  private:
    sqlite3* db();
    void ejecutar(const char* sql);
    [[noreturn]] void fallar();

    std::string ruta_;
    sqlite3* db_ = nullptr;
};
