#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "profile/columnassqlite.h"

// What went wrong on a connection of its own (a backup's), as SQLite's result code.
struct Fallo {
    int codigo;
};

// A statement on such a connection, finalized with it; a failure to prepare or to step throws Fallo.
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
    Consulta& real(int i, double v) {
        sqlite3_bind_double(st_, i, v);
        return *this;
    }
    Consulta& texto(int i, const char* t) {
        sqlite3_bind_text(st_, i, t, -1, SQLITE_STATIC);
        return *this;
    }
    // A zero-length blob must not be bound from a null pointer, or it becomes NULL.
    Consulta& bytes(int i, const std::string& b) {
        sqlite3_bind_blob(st_, i, b.empty() ? "" : b.data(), int(b.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Consulta& nulo(int i) {
        sqlite3_bind_null(st_, i);
        return *this;
    }
    bool fila() {
        const int paso = sqlite3_step(st_);
        if (paso != SQLITE_ROW && paso != SQLITE_DONE) throw Fallo{paso};
        return paso == SQLITE_ROW;
    }
    void reiniciar() { sqlite3_reset(st_); }

  private:
    static sqlite3_stmt* preparar(sqlite3* db, const char* sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) throw Fallo{sqlite3_errcode(db)};
        return st;
    }
};
