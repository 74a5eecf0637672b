// The profile file on disk as others may leave it: made by another program or an older version,
// in a folder or behind a link of another user, read-only, on a network file system, or damaged
// while a copy of the program has it open.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "profile/carpetaperfiles.h"
#include "profile/entornoperfil.h"
#include "profile/hijos.h"
#include "profile/rutas.h"

namespace {

const std::string danado = a1252("está dañado o no es un archivo de perfiles");

constexpr uid_t otrousuario = 65534;

bool existe(const std::string& ruta) {
    return std::filesystem::exists(std::filesystem::symlink_status(ruta));
}

// Hands a path to another user; only root can.
void ceder(const std::string& ruta) {
    ASSERT_EQ(::lchown(ruta.c_str(), otrousuario, otrousuario), 0) << ruta;
}

TEST(FicheroPerfiles, unabasededatosdeotroprogramanosetoca) {
    struct Caso {
        const char* nombre;
        std::function<void(const std::string&)> hacer;
    };
    const auto deotro = [](const char* sql) {
        return [=](const std::string& fichero) {
            poner(fichero, "");
            modificar(fichero, sql);
        };
    };
    const auto nuestroy = [](const char* sql) {
        return [=](const std::string& fichero) {
            poner(fichero, ficherosano());
            modificar(fichero, sql);
        };
    };
    const Caso casos[] = {
        {"its own tables, one named claves", deotro("CREATE TABLE claves (x TEXT); CREATE TABLE notas (y)")},
        {"tables named ours with other columns", deotro("CREATE TABLE claves (x); CREATE TABLE valores (y)")},
        {"our tables under another program's mark", nuestroy("PRAGMA application_id = 42")},
        {"our tables and one more, unmarked", nuestroy("PRAGMA application_id = 0; DROP INDEX claves_raiz; "
                                                       "DROP TABLE intentos; CREATE TABLE notas (y)")},
    };
    for (const auto& c : casos) {
        CarpetaTemporal carpeta;
        const std::string fichero = carpeta.fichero("perfiles.sqlite3");
        c.hacer(fichero);
        const auto antes = foto(carpeta.ruta());
        EXPECT_EQ(intentar(fichero), noseusa(fichero, a1252("es una base de datos de otro programa")))
            << c.nombre;
        EXPECT_EQ(foto(carpeta.ruta()), antes) << c.nombre;
    }
}

// Files made before files were marked have no mark and no index of top-level keys.
TEST(FicheroPerfiles, unficherodeantesdelamarcasiguesirviendo) {
    CarpetaTemporal carpeta;
    const std::string fichero = carpeta.fichero("perfiles.sqlite3");
    poner(fichero, ficherosano());
    modificar(fichero, "PRAGMA application_id = 0; DROP INDEX claves_raiz; DROP TABLE intentos");
    EXPECT_EQ(intentar(fichero), "dentro");
    EXPECT_EQ(consultar(fichero, "PRAGMA application_id"), "0");
    EXPECT_EQ(consultar(fichero, "SELECT count(*) FROM sqlite_master"), "4");

    // An empty database, whoever made it, becomes a profile file.
    const std::string vacio = carpeta.fichero("vacio.sqlite3");
    poner(vacio, "");
    modificar(vacio, "PRAGMA user_version = 3");
    ProfileStore almacen(vacio);
    SessionState estado;
    EXPECT_EQ(Perfil(almacen, estado).crearperfil("ana", "clave").estado, Alta::creado);
    EXPECT_EQ(consultar(vacio, "PRAGMA application_id"), "1415930732");
}

TEST(FicheroPerfiles, dosclavesraizdelmismonombrenocaben) {
    EntornoPerfil e;
    ASSERT_EQ(e.perfil.crearperfil("ana", "clave").estado, Alta::creado);
    modificar(e.fichero,
              "INSERT INTO claves (padre, nombre, plegado) VALUES (NULL, X'536F667477617265', X'"
              "736F667477617265')");  // "Software" beside "SOFTWARE"
    EXPECT_EQ(consultar(e.fichero, "SELECT count(*) FROM claves WHERE padre IS NULL"), "1");
}

// Answers for the file system: whether it lies on the network, and each flock in turn (the last
// answer repeats).
class SistemaPrueba : public SistemaFicheros {
  public:
    SistemaPrueba(bool red, std::vector<int> respuestas) : red_(red), respuestas_(std::move(respuestas)) {}
    bool enred(const std::string&) const override { return red_; }
    int bloquear(int) const override { return respuestas_[std::min(llamadas++, respuestas_.size() - 1)]; }

    mutable std::size_t llamadas = 0;

  private:
    bool red_;
    std::vector<int> respuestas_;
};

TEST(FicheroPerfiles, enunsistemaderedseguardasinwal) {
    struct Caso {
        bool red;
        const char* diario;
        std::size_t bloqueos;  // a lock on the folder is neither needed nor to be had on the network
    };
    const Caso casos[] = {{false, "wal", 1}, {true, "delete", 0}};
    for (const auto& c : casos) {
        CarpetaTemporal carpeta;
        const std::string fichero = carpeta.fichero("perfiles.sqlite3");
        SistemaPrueba sistema(c.red, {0});
        {
            ProfileStore almacen(fichero, sistema);
            SessionState estado;
            Perfil perfil(almacen, estado);
            MenuPrueba menu(perfil, estado);
            EXPECT_EQ(perfil.crearperfil("ana", "clave").estado, Alta::creado);
            EXPECT_EQ(perfil.leerperfil("ana", "clave", menu).estado, Acceso::dentro);
            EXPECT_EQ(existe(fichero + "-wal"), !c.red) << c.diario;
        }
        EXPECT_EQ(consultar(fichero, "PRAGMA journal_mode"), c.diario);
        EXPECT_EQ(sistema.llamadas, c.bloqueos) << c.diario;
    }
}

// A copy that dies in the middle of a write on a network file system leaves a rollback journal,
// which the next copy puts back before it goes on.
TEST(FicheroPerfiles, enlaredunaescrituraamediassedeshace) {
    CarpetaTemporal carpeta;
    const std::string fichero = carpeta.fichero("perfiles.sqlite3");
    const SistemaPrueba red(true, {0});
    {
        ProfileStore almacen(fichero, red);
        SessionState estado;
        ASSERT_EQ(Perfil(almacen, estado).crearperfil("ana", "clave").estado, Alta::creado);
    }
    const auto morir = [&](int) {
        ProfileStore almacen(fichero, red);
        ProfileStore::Transaccion t(almacen, ProfileStore::Transaccion::escritura);
        almacen.OpenKey(rutausuario("ana"), false);
        almacen.WriteInteger("aciertos", 99);
        // More than SQLite's page cache holds, so that pages reach the file before the commit.
        const std::string kilo(1024, 'x');
        for (int i = 0; i < 4000; ++i) almacen.WriteBinaryData("v" + std::to_string(i), kilo.data(), 1024);
        ::kill(::getpid(), SIGKILL);
        return std::string();
    };
    ASSERT_EQ(enhijos(1, morir), std::vector<std::string>{" [crashed]"});
    ASSERT_TRUE(existe(fichero + "-journal"));

    EXPECT_EQ(intentar(fichero, red), "dentro");
    EXPECT_EQ(consultar(fichero, "SELECT hex(datos) FROM valores WHERE nombre = CAST('aciertos' AS BLOB)"),
              "00000000");
}

TEST(FicheroPerfiles, elcerrojosoloesperaaotracopia) {
    struct Caso {
        const char* nombre;
        std::vector<int> respuestas;
        bool abre;
        std::size_t llamadas;
    };
    const Caso casos[] = {
        {"free", {0}, true, 1},
        {"held by another copy, then free", {EWOULDBLOCK, EINTR, EWOULDBLOCK, 0}, true, 4},
        {"NFS refuses it", {EBADF}, false, 1},
        {"no locks left", {ENOLCK}, false, 1},
    };
    for (const auto& c : casos) {
        CarpetaTemporal carpeta;
        const std::string fichero = carpeta.fichero("perfiles.sqlite3");
        SistemaPrueba sistema(false, c.respuestas);
        ProfileStore almacen(fichero, sistema);
        SessionState estado;
        const auto r = Perfil(almacen, estado).crearperfil("ana", "clave");
        EXPECT_EQ(r.estado, c.abre ? Alta::creado : Alta::fallido) << c.nombre;
        EXPECT_EQ(r.mensaje, c.abre ? "" : noseusa(fichero, "no se puede bloquear su carpeta")) << c.nombre;
        EXPECT_EQ(sistema.llamadas, c.llamadas) << c.nombre;
    }
}

TEST(FicheroPerfiles, unacarpetaounficherodeotronoseusan) {
    struct Caso {
        const char* nombre;
        std::function<std::string(const CarpetaTemporal&)> preparar;  // gives the file's path
        bool cede;                                                    // hands something to another user
        std::string motivo;
    };
    const auto carpetanuestra = [](const CarpetaTemporal& c, mode_t modo) {
        ::mkdir(c.fichero("teclario").c_str(), 0700);
        ::chmod(c.fichero("teclario").c_str(), modo);
        return c.fichero("teclario/perfiles.sqlite3");
    };
    const std::string deotro = a1252("su carpeta es de otro usuario");
    const std::string escribibles = a1252("otros usuarios pueden escribir en su carpeta");
    const Caso casos[] = {
        {"teclario is another user's link to a folder of theirs",
         [](const CarpetaTemporal& c) {
             ::mkdir(c.fichero("ajena").c_str(), 0700);
             ::chmod(c.fichero("ajena").c_str(), 0777);
             ceder(c.fichero("ajena"));
             ::mkdir(c.fichero("datos").c_str(), 0700);
             EXPECT_EQ(::symlink(c.fichero("ajena").c_str(), c.fichero("datos/teclario").c_str()), 0);
             ceder(c.fichero("datos/teclario"));
             return c.fichero("datos/teclario/perfiles.sqlite3");
         },
         true, deotro},
        {"teclario is another user's folder",
         [&](const CarpetaTemporal& c) {
             const std::string ruta = carpetanuestra(c, 0700);
             ceder(c.fichero("teclario"));
             return ruta;
         },
         true, deotro},
        {"the group may write into teclario",
         [&](const CarpetaTemporal& c) { return carpetanuestra(c, 0770); }, false, escribibles},
        {"anybody may write into teclario",
         [&](const CarpetaTemporal& c) { return carpetanuestra(c, 01777); }, false, escribibles},
        {"the file is a link",
         [&](const CarpetaTemporal& c) {
             const std::string ruta = carpetanuestra(c, 0700);
             poner(c.fichero("otro.sqlite3"), ficherosano());
             EXPECT_EQ(::symlink(c.fichero("otro.sqlite3").c_str(), ruta.c_str()), 0);
             return ruta;
         },
         false, a1252("es un enlace simbólico")},
        {"the file is another user's",
         [&](const CarpetaTemporal& c) {
             const std::string ruta = carpetanuestra(c, 0700);
             poner(ruta, ficherosano());
             ceder(ruta);
             return ruta;
         },
         true, a1252("es de otro usuario")},
    };
    for (const auto& c : casos) {
        if (c.cede && ::geteuid() != 0) continue;  // only root can hand a file to another user
        CarpetaTemporal carpeta;
        const std::string fichero = c.preparar(carpeta);
        const auto antes = foto(carpeta.ruta());
        EXPECT_EQ(intentar(fichero), noseusa(fichero, c.motivo)) << c.nombre;
        EXPECT_EQ(foto(carpeta.ruta()), antes) << c.nombre;
    }
}

// Every folder above the profile folder must be the user's or root's, and writable by no one else
// unless it has the sticky bit; otherwise the file is not used and the message names the folder.
TEST(FicheroPerfiles, unacarpetasuperiorquecambianotrosnoseusa) {
    struct Caso {
        const char* nombre;
        mode_t modo;  // of the folder "compartida" that holds "datos/teclario"
        bool cede;    // "compartida" is another user's
        bool enlace;  // reached through a link of ours, from a folder of ours
        bool nuevo;   // the profile folder is not there yet
        bool seusa;
    };
    const Caso casos[] = {
        {"ours", 0755, false, false, false, true},
        {"writable by all, with the sticky bit", 01777, false, false, false, true},
        {"writable by its group", 0775, false, false, false, false},
        {"writable by all", 0777, false, false, false, false},
        {"writable by all, through a link", 0777, false, true, false, false},
        {"writable by all, through a link, before the profile folder is made", 0777, false, true, true,
         false},
        {"another user's", 0755, true, false, false, false},
        {"another user's, with the sticky bit", 01777, true, false, false, false},
    };
    for (const auto& c : casos) {
        if (c.cede && ::geteuid() != 0) continue;  // only root can hand a folder to another user
        CarpetaTemporal carpeta;
        const std::string compartida = carpeta.fichero("compartida");
        ::mkdir(compartida.c_str(), 0700);
        ::mkdir((compartida + "/datos").c_str(), 0700);
        if (!c.nuevo) {
            ::mkdir((compartida + "/datos/teclario").c_str(), 0700);
            poner(compartida + "/datos/teclario/perfiles.sqlite3", ficherosano());
        }
        ::chmod(compartida.c_str(), c.modo);
        if (c.cede) ceder(compartida);
        std::string datos = compartida + "/datos";
        if (c.enlace) {
            ASSERT_EQ(::symlink(datos.c_str(), carpeta.fichero("enlace").c_str()), 0);
            datos = carpeta.fichero("enlace");
        }
        const std::string fichero = datos + "/teclario/perfiles.sqlite3";
        const auto antes = foto(carpeta.ruta());
        const std::string visto = intentar(fichero);
        if (c.seusa) {
            EXPECT_EQ(visto, "dentro") << c.nombre;
            continue;
        }
        const std::string motivo =
            c.cede ? a1252("la carpeta \"") + compartida + a1252("\" es de otro usuario")
                   : a1252("otros usuarios pueden escribir en la carpeta \"") + compartida + "\"";
        EXPECT_EQ(visto, noseusa(fichero, motivo)) << c.nombre;
        EXPECT_EQ(foto(carpeta.ruta()), antes) << c.nombre;
    }
}

// Swaps the profile folder for another, with a profile file of its own, once the store has opened
// and checked it and before SQLite opens the file: as someone who could would, between the two.
class Cambiazo : public SistemaFicheros {
  public:
    bool enred(const std::string& carpeta) const override {
        if (!hecho_) {
            hecho_ = true;
            EXPECT_EQ(::rename(carpeta.c_str(), (carpeta + "-original").c_str()), 0);
            ::mkdir(carpeta.c_str(), 0700);
            puestos = ficherosano();
            poner(carpeta + "/perfiles.sqlite3", puestos);
        }
        return false;
    }

    mutable std::string puestos;  // the other file's bytes

  private:
    mutable bool hecho_ = false;
};

TEST(FicheroPerfiles, unacarpetacambiadatrasabrirlanoseusa) {
    CarpetaTemporal carpeta;
    const std::string fichero = carpeta.fichero("teclario/perfiles.sqlite3");
    const Cambiazo cambiazo;
    {
        ProfileStore almacen(fichero, cambiazo);
        SessionState estado;
        ASSERT_EQ(Perfil(almacen, estado).crearperfil("luis", "secreta").estado, Alta::creado);
    }
    const std::string original = carpeta.fichero("teclario-original/perfiles.sqlite3");
    EXPECT_EQ(consultar(original, "SELECT count(*) FROM claves WHERE plegado = CAST('luis' AS BLOB)"), "1");
    EXPECT_TRUE(contenido(fichero) == cambiazo.puestos);
    EXPECT_FALSE(existe(fichero + "-wal"));
}

TEST(FicheroPerfiles, unacarpetayunficheropropiosquedanprivados) {
    CarpetaTemporal carpeta;
    const std::string fichero = carpeta.fichero("teclario/perfiles.sqlite3");
    ::mkdir(carpeta.fichero("teclario").c_str(), 0700);
    ::chmod(carpeta.fichero("teclario").c_str(), 0755);
    poner(fichero, ficherosano());
    ::chmod(fichero.c_str(), 0644);
    EXPECT_EQ(intentar(fichero), "dentro");
    struct stat st {};
    ::stat(carpeta.fichero("teclario").c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    ::stat(fichero.c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// A relative path would put the profiles wherever the program was started.
TEST(FicheroPerfiles, unarutarelativanoseusa) {
    CarpetaTemporal carpeta;
    const std::string visto = enhijos(1, [&](int) {
        if (::chdir(carpeta.ruta().c_str()) != 0) return std::string("no chdir");
        return intentar("teclario/perfiles.sqlite3");
    })[0];
    EXPECT_EQ(visto, noseusa("teclario/perfiles.sqlite3",
                             a1252("su ruta no es absoluta (la variable HOME ha de ser una ruta absoluta)")));
    EXPECT_TRUE(std::filesystem::is_empty(carpeta.ruta()));
}

// A session on a file the user made read-only leaves nothing behind that would outlast it.
TEST(FicheroPerfiles, unasesiondesololecturanodejarestos) {
    CarpetaTemporal carpeta;
    const std::string fichero = carpeta.fichero("perfiles.sqlite3");
    poner(fichero, ficherosano());
    ::chmod(fichero.c_str(), 0400);
    const bool raiz = ::geteuid() == 0;  // root may write anything: the copy runs as another user
    if (raiz) {
        ceder(carpeta.ruta());
        ceder(fichero);
    }
    const auto intento = [&] {
        return enhijos(
            1, [&](int) { return intentar(fichero); }, true)[0];
    };
    const auto antes = foto(carpeta.ruta());
    EXPECT_EQ(intento(), noseusa(fichero, "es de solo lectura"));
    EXPECT_EQ(foto(carpeta.ruta()), antes);

    ::chmod(fichero.c_str(), 0600);
    EXPECT_EQ(intento(), "dentro");

    // -wal and -shm files left read-only by an earlier version no longer hold a writable file back.
    for (const char* sufijo : {"-wal", "-shm"}) {
        const std::string resto = fichero + sufijo;
        poner(resto, "");
        ::chmod(resto.c_str(), 0400);
        if (raiz) ceder(resto);
    }
    EXPECT_EQ(intento(), "dentro");
}

// Fills these pages of the file, from another process: one that closed a descriptor of the file
// would drop the SQLite locks of this one.
void danarpaginas(const std::string& fichero, const std::vector<int>& paginas) {
    enhijos(1, [&](int) {
        std::fstream f(fichero, std::ios::in | std::ios::out | std::ios::binary);
        for (const int p : paginas) {
            f.seekp(std::streamoff(p - 1) * 4096);
            f.write(std::string(4096, '\xFF').data(), 4096);
        }
        return std::string();
    });
}

// A copy that meets damage while it runs drops its connection without copying its -wal into the file.
TEST(FicheroPerfiles, unacopiaqueencuentradanonocopiasuwal) {
    EntornoPerfil e;
    ASSERT_EQ(e.perfil.crearperfil("ana", "clave").estado, Alta::creado);
    modificar(e.fichero, "PRAGMA wal_checkpoint(TRUNCATE)");  // the keys lie in the main file alone
    ASSERT_EQ(e.perfil.leerperfil("ana", "clave", e.menu).estado, Acceso::dentro);
    e.estado.tamano = 14;
    ASSERT_EQ(e.perfil.guardarpreferencias().estado, Escritura::escrita);  // a value in the -wal
    // Another copy writes, so the first reads the pages afresh at its next operation.
    modificar(e.fichero, "UPDATE valores SET datos = X'03000000' WHERE nombre = CAST('dificultad' AS BLOB)");
    std::vector<int> paginas;
    for (const char* tabla : {"claves", "sqlite_autoindex_claves_1", "claves_raiz"})
        paginas.push_back(std::stoi(consultar(
            e.fichero, std::string("SELECT rootpage FROM sqlite_master WHERE name = '") + tabla + "'")));
    danarpaginas(e.fichero, paginas);
    const std::string principal = contenido(e.fichero), wal = contenido(e.fichero + "-wal");
    ASSERT_FALSE(wal.empty());

    EXPECT_EQ(e.perfil.guardarpreferencias().mensaje, noseusa(e.fichero, danado));
    EXPECT_EQ(contenido(e.fichero), principal);
    EXPECT_EQ(contenido(e.fichero + "-wal"), wal);
}

}  // namespace
