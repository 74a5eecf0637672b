#pragma once

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "profile/entornoperfil.h"
#include "profile/hijos.h"

// The destinations a learner may choose for a backup or an export, by mistake or to do harm, and
// what each must come to. Backup and export write alike, so both run the same table.

// Writes into `destino` from Ana's store at `fichero`, signed in, and says how it went. It opens its
// own connection: it may run in a child process.
using EscribirEn =
    std::function<Resultado<Escritura>(const std::string& fichero, const std::string& destino)>;

struct DestinoHostil {
    const char* nombre;
    // Makes what the row needs and gives the destination; `fuera` is a folder beside the store's.
    std::function<std::string(const std::string& fichero, const CarpetaTemporal& fuera)> preparar;
    std::string porque;  // "" when it is written
};

inline std::vector<DestinoHostil> destinoshostiles() {
    const auto en = [](const char* nombre) {
        return [nombre](const std::string&, const CarpetaTemporal& fuera) { return fuera.fichero(nombre); };
    };
    const auto junto = [](const char* sufijo) {
        return [sufijo](const std::string& fichero, const CarpetaTemporal&) { return fichero + sufijo; };
    };
    const std::string trabajo = a1252("es uno de los archivos de trabajo del archivo de perfiles");
    return {
        {"the profile file", junto(""), a1252("es el propio archivo de perfiles")},
        {"its -wal", junto("-wal"), trabajo},
        {"its -shm", junto("-shm"), trabajo},
        {"its journal", junto("-journal"), trabajo},
        {"a new file in the profile folder",
         [](const std::string& fichero, const CarpetaTemporal&) { return carpetade(fichero) + "/otro.csv"; },
         a1252("está dentro de la carpeta de los perfiles")},
        {"a folder inside the profile folder",
         [](const std::string& fichero, const CarpetaTemporal&) {
             ::mkdir((carpetade(fichero) + "/dentro").c_str(), 0700);
             return carpetade(fichero) + "/dentro/copia";
         },
         a1252("está dentro de la carpeta de los perfiles")},
        {"a link to the profile file",
         [](const std::string& fichero, const CarpetaTemporal& fuera) {
             EXPECT_EQ(::symlink(fichero.c_str(), fuera.fichero("enlace").c_str()), 0);
             return fuera.fichero("enlace");
         },
         a1252("es el propio archivo de perfiles")},
        {"a link to its -wal",
         [](const std::string& fichero, const CarpetaTemporal& fuera) {
             EXPECT_EQ(::symlink((fichero + "-wal").c_str(), fuera.fichero("enlacewal").c_str()), 0);
             return fuera.fichero("enlacewal");
         },
         trabajo},
        {"a link to the profile folder's parent",
         [](const std::string& fichero, const CarpetaTemporal& fuera) {
             EXPECT_EQ(::symlink(carpetade(fichero).c_str(), fuera.fichero("carpetaenlazada").c_str()), 0);
             return fuera.fichero("carpetaenlazada/copia");
         },
         a1252("está dentro de la carpeta de los perfiles")},
        {"a folder",
         [](const std::string&, const CarpetaTemporal& fuera) {
             ::mkdir(fuera.fichero("carpeta").c_str(), 0700);
             return fuera.fichero("carpeta");
         },
         a1252("es una carpeta")},
        {"a name ending in a slash",
         [](const std::string&, const CarpetaTemporal& fuera) { return fuera.ruta() + "/"; },
         a1252("es una carpeta")},
        {"a folder that does not exist", en("no/existe/copia"),
         a1252("no se puede abrir (permiso denegado o ruta no válida)")},
        {"a new file", en("nueva"), ""},
        {"a name with the characters of a URI", en("copia?mode=ro&x=%41#y"), ""},
        {"an older file, readable by all",
         [](const std::string&, const CarpetaTemporal& fuera) {
             const std::string ruta = fuera.escribir("vieja", "old figures");
             ::chmod(ruta.c_str(), 0644);
             return ruta;
         },
         ""},
        {"a link to another file, which is replaced and not followed",
         [](const std::string&, const CarpetaTemporal& fuera) {
             fuera.escribir("destino", "left as it is");
             EXPECT_EQ(::symlink(fuera.fichero("destino").c_str(), fuera.fichero("enlaceotro").c_str()), 0);
             return fuera.fichero("enlaceotro");
         },
         ""},
    };
}

// Ana's store with her password, a few attempts and another learner, closed: the writer opens its own.
inline std::string almacendeana(const CarpetaTemporal& carpeta) {
    const std::string fichero = carpeta.fichero("teclario/perfiles.sqlite3");
    ProfileStore almacen(fichero);
    SessionState estado;
    Perfil perfil(almacen, estado);
    perfil.crearperfil("luis", "secreta");
    perfil.crearperfil("ana", "clave");
    estado.usuario = "ana";
    for (std::int32_t n = 1; n <= 3; ++n) {
        estado.segundos = 60;
        estado.aciertos = 10 * n;
        EXPECT_EQ(perfil.guardarresultado(n).estado, Escritura::escrita);
    }
    return fichero;
}

// Every row: refused with the message `prefijo` + destination + reason, or written (and then
// `comprobar` judges what was written); the store's folder byte for byte as it was, and in the
// chosen folder nothing but what the row wrote. `prefijo` is the start of the message, up to the
// opening quote.
inline void probardestinos(const EscribirEn& escribir, const std::string& prefijo,
                           const std::function<void(const std::string& destino)>& comprobar) {
    for (const auto& d : destinoshostiles()) {
        CarpetaTemporal carpeta, fuera;
        const std::string fichero = almacendeana(carpeta);
        const std::string destino = d.preparar(fichero, fuera);
        const auto antes = foto(carpeta.ruta());
        const auto fueraantes = foto(fuera.ruta());
        const auto escrito = escribir(fichero, destino);
        EXPECT_EQ(foto(carpeta.ruta()), antes) << d.nombre;
        auto fueradespues = foto(fuera.ruta());
        if (!d.porque.empty()) {
            EXPECT_EQ(escrito.estado, Escritura::fallida) << d.nombre;
            EXPECT_EQ(escrito.mensaje,
                      prefijo + a1252(destino) + "\": " + d.porque + a1252(". No se ha cambiado nada."))
                << d.nombre;
            EXPECT_EQ(fueradespues, fueraantes) << d.nombre;
            continue;
        }
        EXPECT_EQ(escrito.estado, Escritura::escrita) << d.nombre;
        EXPECT_EQ(escrito.mensaje, "") << d.nombre;
        struct stat st {};
        ASSERT_EQ(::lstat(destino.c_str(), &st), 0) << d.nombre;
        EXPECT_TRUE(S_ISREG(st.st_mode)) << d.nombre;
        EXPECT_EQ(st.st_mode & 07777, 0600u) << d.nombre;
        comprobar(destino);
        // The destination is all that changed there; a link's target is left as it was.
        fueradespues.erase("/" + destino.substr(fuera.ruta().size() + 1));
        auto fueraesperada = fueraantes;
        fueraesperada.erase("/" + destino.substr(fuera.ruta().size() + 1));
        EXPECT_EQ(fueradespues, fueraesperada) << d.nombre;
    }
}

// Runs the writer in a child process with the chosen folder on a small file system of its own, made
// full. Gives what the child saw, or "" where no file system of its own can be had (mounting needs
// root or a user namespace).
inline std::string endiscolleno(const EscribirEn& escribir) {
    CarpetaTemporal carpeta;
    const std::string fichero = almacendeana(carpeta);
    const std::string disco = carpeta.fichero("disco");
    ::mkdir(disco.c_str(), 0700);
    return enhijos(1, [&](int) -> std::string {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (uid != 0) {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return "";
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << uid << " " << uid << " 1";
            std::ofstream("/proc/self/gid_map") << gid << " " << gid << " 1";
        } else if (::unshare(CLONE_NEWNS) != 0) {
            return "";
        }
        // Private, so the mount never shows outside this process.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", disco.c_str(), "tmpfs", 0, "size=256k") != 0)
            return "";
        const std::string vieja = disco + "/copia";
        const std::string bytes(10000, 'v');
        {
            std::ofstream(vieja, std::ios::binary) << bytes;
            std::ofstream relleno(disco + "/relleno", std::ios::binary);
            const std::string bloque(4096, 'r');
            while (relleno.write(bloque.data(), std::streamsize(bloque.size()))) relleno.flush();
        }
        const auto escrito = escribir(fichero, vieja);
        std::string visto =
            escrito.estado == Escritura::fallida ? escrito.mensaje : "not failed: " + escrito.mensaje;
        visto += contenido(vieja) == bytes ? " | older file as it was" : " | older file changed";
        for (const auto& [nombre, _] : foto(disco)) visto += " | " + nombre;
        return visto;
    })[0];
}

// On a full disk the message says so, the older file stays byte for byte and nothing new is left.
inline void probardiscolleno(const EscribirEn& escribir, const std::string& prefijo) {
    const std::string visto = endiscolleno(escribir);
    if (visto.empty()) GTEST_SKIP() << "no file system of its own can be mounted here";
    EXPECT_TRUE(visto.starts_with(prefijo)) << visto;
    EXPECT_TRUE(
        visto.ends_with(a1252(": no cabe en el disco. No se ha cambiado nada. | older file as it was | "
                              "/copia | /relleno")))
        << visto;
}
