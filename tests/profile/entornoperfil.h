#pragma once

#include <sqlite3.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/sessionstate.h"
#include "profile/perfil.h"
#include "profile/profilestore.h"
#include "tests/comun/carpetatemporal.h"

// The main window's menu as a test sees it: it records the difficulty marks and the sound commands,
// and each sound command does what the real one does to the state and the profile.
class MenuPrueba : public MenuPreferencias {
  public:
    MenuPrueba(Perfil& perfil, SessionState& estado) : perfil_(perfil), estado_(estado) {}

    void marcardificultad(std::int32_t dificultad) override { marcas.push_back(dificultad); }
    void Desactivar2Click() override { sonar(0); }
    void Activar1Click() override { sonar(1); }
    void Desactivar1Click() override { sonar(2); }

    std::vector<std::int32_t> marcas;
    std::vector<std::int32_t> sonidos;

  private:
    void sonar(std::int32_t sonido) {
        estado_.sonido = sonido;
        sonidos.push_back(sonido);
        perfil_.guardarpreferencias();
    }

    Perfil& perfil_;
    SessionState& estado_;
};

// A real profile file in a temporary folder, with the state and the operations around it.
struct EntornoPerfil {
    CarpetaTemporal carpeta;
    std::string fichero = carpeta.fichero("teclario/perfiles.sqlite3");
    ProfileStore almacen{fichero};
    SessionState estado;
    Perfil perfil{almacen, estado};
    MenuPrueba menu{perfil, estado};
};

// The first column of the first row of a query on the file, as text; "" when there is no row.
inline std::string consultar(const std::string& fichero, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string texto;
    if (sqlite3_open_v2(fichero.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW) {
            const auto* p = static_cast<const char*>(sqlite3_column_blob(st, 0));
            texto.assign(p ? p : "", std::size_t(sqlite3_column_bytes(st, 0)));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return texto;
}

// Changes the file from outside, as another tool would.
inline void modificar(const std::string& fichero, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(fichero.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 10000);
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}
