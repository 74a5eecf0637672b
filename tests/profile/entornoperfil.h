#pragma once

#include <sqlite3.h>
#include <stdlib.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "profile/perfil.h"
#include "profile/profilestore.h"
#include "sesion/sessionstate.h"
#include "tests/comun/carpetatemporal.h"
#include "texto/texto1252.h"

// The main window's menu as a test sees it: it records the difficulty marks and the sound commands,
// and each sound command does what the real one does to the state and the profile.
class MenuPrueba : public MenuPreferencias {
  public:
    MenuPrueba(PuertoPerfil& perfil, SessionState& estado) : perfil_(perfil), estado_(estado) {}

    void marcardificultad(std::int32_t dificultad) override { marcas.push_back(dificultad); }
    void Desactivar2Click() override { sonar(0); }
    void Activar1Click() override { sonar(1); }
    void Desactivar1Click() override { sonar(2); }
    void marcaropcion(Opcion o, bool marcada) override {
        (o == Opcion::siguientetecla ? siguientetecla
         : o == Opcion::formaerrores ? formaerrores
                                     : dictado)
            .push_back(marcada);
    }

    std::vector<std::int32_t> marcas;
    std::vector<std::int32_t> sonidos;
    std::vector<bool> siguientetecla, formaerrores, dictado;

  private:
    void sonar(std::int32_t sonido) {
        estado_.sonido = sonido;
        sonidos.push_back(sonido);
        perfil_.guardarpreferencias();
    }

    PuertoPerfil& perfil_;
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

inline std::string contenido(const std::string& fichero) {
    std::ifstream f(fichero, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

inline void poner(const std::string& fichero, const std::string& bytes) {
    std::ofstream(fichero, std::ios::binary | std::ios::trunc) << bytes;
}

// A whole profile file with twenty lessons, closed, so that everything is in the main file.
inline std::string ficherosano() {
    CarpetaTemporal carpeta;
    const std::string fichero = carpeta.fichero("perfiles.sqlite3");
    {
        ProfileStore almacen(fichero);
        SessionState estado;
        Perfil perfil(almacen, estado);
        MenuPrueba menu(perfil, estado);
        perfil.crearperfil("ana", "clave");
        perfil.leerperfil("ana", "clave", menu);
        for (int n = 1; n <= 20; ++n) perfil.guardarresultado(n);
    }
    return contenido(fichero);
}

// Everything under a folder, each entry with its owner, mode and a digest of its bytes (a link with
// where it leads), to tell that nothing was touched. A -shm file counts by its name, owner and mode only:
// any reader of a -wal rebuilds the index that it holds.
inline std::map<std::string, std::string> foto(const std::string& carpeta) {
    std::map<std::string, std::string> entradas;
    for (const auto& entrada : std::filesystem::recursive_directory_iterator(carpeta)) {
        const std::string ruta = entrada.path().string();
        struct stat st {};
        ::lstat(ruta.c_str(), &st);
        std::string visto = std::to_string(st.st_uid) + " " + std::to_string(st.st_mode);
        if (entrada.is_symlink())
            visto += " -> " + std::filesystem::read_symlink(entrada.path()).string();
        else if (entrada.is_regular_file() && !ruta.ends_with("-shm"))
            visto += " " + std::to_string(std::hash<std::string>{}(contenido(ruta)));
        entradas[ruta.substr(carpeta.size())] = visto;
    }
    return entradas;
}

// The store's message for a file it does not use.
inline std::string noseusa(const std::string& fichero, const std::string& motivo) {
    return a1252("No se puede usar el archivo de perfiles \"") + fichero + "\": " + motivo +
           a1252(". El archivo se ha dejado como estaba.");
}

// A save and a sign-in of Ana's, as a copy of the program would try them on the file: "dentro" when
// both go through, the sign-in's message when both fail.
inline std::string intentar(const std::string& fichero, const SistemaFicheros& sistema = sistemaficheros()) {
    ProfileStore almacen(fichero, sistema);
    SessionState estado;
    estado.usuario = "ana";
    Perfil perfil(almacen, estado);
    const auto escrito = perfil.guardarresultado(3);
    MenuPrueba menu(perfil, estado);
    const auto leido = perfil.leerperfil("ana", "clave", menu);
    if (escrito.estado == Escritura::escrita && leido.estado == Acceso::dentro) return "dentro";
    if (escrito.estado == Escritura::fallida && leido.estado == Acceso::fallido) return leido.mensaje;
    return "only one went through: " + escrito.mensaje + " / " + leido.mensaje;
}
