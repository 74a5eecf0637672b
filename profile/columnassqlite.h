#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>

// The columns of the row a statement stands on, read alike by the store's statements and by the
// queries on a backup, which each prepare, step and fail in their own way.
class ColumnasSqlite {
  public:
    std::int64_t columnaentero(int c) { return sqlite3_column_int64(st_, c); }
    double columnareal(int c) { return sqlite3_column_double(st_, c); }
    std::string columnabytes(int c) {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(st_, c));
        return p ? std::string(p, std::size_t(sqlite3_column_bytes(st_, c))) : std::string();
    }

  protected:
    explicit ColumnasSqlite(sqlite3_stmt* st) : st_(st) {}
    sqlite3_stmt* st_;
};
