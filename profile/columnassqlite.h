#pragma once

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <optional>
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
    // A text as UTF-8, whatever the file's own encoding.
    std::string columnatexto(int c) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, c));
        return p ? std::string(p, std::size_t(sqlite3_column_bytes(st_, c))) : std::string();
    }
    int columnatipo(int c) { return sqlite3_column_type(st_, c); }
    // A whole number stored as one and within [desde, hasta]; anything else, nothing. SQLite would
    // read a text as 0 and a real as its whole part.
    std::optional<std::int64_t> enteroen(int c, std::int64_t desde, std::int64_t hasta) {
        if (sqlite3_column_type(st_, c) != SQLITE_INTEGER) return std::nullopt;
        const std::int64_t v = sqlite3_column_int64(st_, c);
        if (v < desde || v > hasta) return std::nullopt;
        return v;
    }
    // A number, stored whole or real, within [desde, hasta]; never infinite or NaN.
    std::optional<double> realen(int c, double desde, double hasta) {
        const int tipo = sqlite3_column_type(st_, c);
        if (tipo != SQLITE_INTEGER && tipo != SQLITE_FLOAT) return std::nullopt;
        const double v = sqlite3_column_double(st_, c);
        if (!std::isfinite(v) || v < desde || v > hasta) return std::nullopt;
        return v;
    }

  protected:
    explicit ColumnasSqlite(sqlite3_stmt* st) : st_(st) {}
    sqlite3_stmt* st_;
};
