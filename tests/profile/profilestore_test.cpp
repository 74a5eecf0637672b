#include "profile/profilestore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "app/texto1252.h"
#include "profile/entornoperfil.h"
#include "profile/hijos.h"
#include "profile/rutaperfiles.h"

namespace {

using Transaccion = ProfileStore::Transaccion;

// What a read gives: the value, or the store's message.
using Lector = std::function<std::string(ProfileStore&)>;

std::string leyendo(ProfileStore& almacen, const Lector& lector) {
    try {
        return lector(almacen);
    } catch (const ErrorAlmacen& e) {
        return e.what();
    }
}

const Lector entero = [](ProfileStore& a) { return std::to_string(a.ReadInteger("v")); };
const Lector real = [](ProfileStore& a) { return std::to_string(a.ReadFloat("v")); };
const Lector binario = [](ProfileStore& a) {
    unsigned char destino[4] = {};
    return std::to_string(a.ReadBinaryData("v", destino, 4)) + " bytes";
};
const Lector texto = [](ProfileStore& a) { return "\"" + a.ReadString("v") + "\""; };

TEST(ProfileStore, cadalecturasegunlo_guardado) {
    const std::string F = "Failed to get data for 'v'", I = "Invalid data type for 'v'";
    struct Caso {
        const char* guardado;
        std::function<void(ProfileStore&)> escribir;
        std::string entero, real, binario, texto;
    };
    const double dosymedio = 2.5;
    const Caso casos[] = {
        {"nothing", [](ProfileStore&) {}, F, F, "0 bytes", "\"\""},
        {"integer", [](ProfileStore& a) { a.WriteInteger("v", -7); }, "-7", I, I, I},
        {"text", [](ProfileStore& a) { a.WriteString("v", "12"); }, I, I, I, "\"12\""},
        {"empty text", [](ProfileStore& a) { a.WriteString("v", ""); }, I, I, I, "\"\""},
        {"text cut at NUL", [](ProfileStore& a) { a.WriteString("v", std::string("ab\0cd", 5)); }, I, I, I,
         "\"ab\""},
        {"colour, 4 bytes", [](ProfileStore& a) { a.WriteBinaryData("v", "\1\2\3", 4); }, I, I, "4 bytes", I},
        {"2 bytes", [](ProfileStore& a) { a.WriteBinaryData("v", "\1\2", 2); }, I, I, "2 bytes", I},
        {"float, 8 bytes", [](ProfileStore& a) { a.WriteFloat("v", 2.5); }, I, std::to_string(dosymedio), F,
         I},
        {"12 bytes", [](ProfileStore& a) { a.WriteBinaryData("v", "0123456789ab", 12); }, I, F, F, I},
    };
    for (const auto& c : casos) {
        CarpetaTemporal carpeta;
        ProfileStore almacen(carpeta.fichero("p.sqlite3"));
        Transaccion t(almacen, Transaccion::escritura);
        ASSERT_TRUE(almacen.OpenKey("k", true));
        c.escribir(almacen);
        EXPECT_EQ(leyendo(almacen, entero), c.entero) << c.guardado;
        EXPECT_EQ(leyendo(almacen, real), c.real) << c.guardado;
        EXPECT_EQ(leyendo(almacen, binario), c.binario) << c.guardado;
        EXPECT_EQ(leyendo(almacen, texto), c.texto) << c.guardado;
    }
}

// A text written by another tool may hold a NUL; the store gives the text up to it.
TEST(ProfileStore, untextoconnulseleehastaelnul) {
    EntornoPerfil e;
    {
        Transaccion t(e.almacen, Transaccion::escritura);
        ASSERT_TRUE(e.almacen.OpenKey("k", true));
        t.confirmar();
    }
    modificar(e.fichero,
              "INSERT INTO valores (clave, nombre, plegado, tipo, datos) "
              "SELECT id, CAST('v' AS BLOB), CAST('v' AS BLOB), 1, X'61620063' FROM claves");
    ASSERT_EQ(consultar(e.fichero, "SELECT hex(datos) FROM valores"), "61620063");
    Transaccion t(e.almacen, Transaccion::lectura);
    ASSERT_TRUE(e.almacen.OpenKey("k", false));
    EXPECT_EQ(e.almacen.ReadString("v"), "ab");
}

TEST(ProfileStore, nombressinatenderamayusculas) {
    EntornoPerfil e;
    const std::string tamano = a1252("Tamaño"), TAMANO = a1252("TAMAÑO");
    {
        Transaccion t(e.almacen, Transaccion::escritura);
        ASSERT_TRUE(e.almacen.OpenKey(a1252("SOFTWARE\\ÑANDÚ"), true));
        e.almacen.WriteInteger(tamano, 12);
        e.almacen.WriteInteger(TAMANO, 14);  // the same value again
        ASSERT_TRUE(e.almacen.OpenKey(a1252("software\\ñandú\\Leccion3"), true));
        t.confirmar();
    }
    ProfileStore otro(e.fichero);  // a second copy of the program sees it all
    Transaccion t(otro, Transaccion::lectura);
    ASSERT_TRUE(otro.OpenKey(a1252("Software\\\\Ñandú\\"), false));
    EXPECT_EQ(otro.ReadInteger(a1252("tamaño")), 14);
    EXPECT_TRUE(otro.KeyExists("LECCION3"));
    EXPECT_FALSE(otro.KeyExists("leccion4"));
    EXPECT_FALSE(otro.OpenKey("software\\nandu", false));
    // Names keep the form they were first written in.
    EXPECT_EQ(consultar(e.fichero, "SELECT group_concat(nombre, '|') FROM claves"),
              a1252("SOFTWARE|ÑANDÚ|Leccion3"));
    EXPECT_EQ(consultar(e.fichero, "SELECT group_concat(nombre, '|') FROM valores"), tamano);
}

TEST(ProfileStore, loquenoseconfirmasedeshace) {
    EntornoPerfil e;
    {
        Transaccion t(e.almacen, Transaccion::escritura);
        e.almacen.OpenKey("k", true);
        e.almacen.WriteInteger("v", 1);
    }
    Transaccion t(e.almacen, Transaccion::lectura);
    EXPECT_FALSE(e.almacen.OpenKey("k", false));
}

// Other tools and later checks read the file, so its layout is part of the contract.
TEST(ProfileStore, elficherocomolo_leenotros) {
    EntornoPerfil e;
    const mode_t antes = ::umask(0);  // the modes must not depend on a strict umask
    {
        Transaccion t(e.almacen, Transaccion::escritura);
        e.almacen.OpenKey("k", true);
        e.almacen.WriteInteger("entero", -2);
        e.almacen.WriteFloat("real", double(7.1f));
        e.almacen.WriteString("texto", a1252("año"));
        t.confirmar();
    }
    ::umask(antes);
    struct stat carpeta {
    }, fichero{};
    ASSERT_EQ(::stat((e.carpeta.ruta() + "/teclario").c_str(), &carpeta), 0);
    ASSERT_EQ(::stat(e.fichero.c_str(), &fichero), 0);
    EXPECT_EQ(carpeta.st_mode & 07777, 0700u);
    EXPECT_EQ(fichero.st_mode & 07777, 0600u);
    EXPECT_EQ(consultar(e.fichero, "PRAGMA journal_mode"), "wal");

    const auto valor = [&](const char* nombre) {
        return consultar(e.fichero,
                         std::string("SELECT tipo || ':' || hex(datos) FROM valores WHERE nombre = CAST('") +
                             nombre + "' AS BLOB)");
    };
    EXPECT_EQ(valor("entero"), "4:FEFFFFFF");
    EXPECT_EQ(valor("real"), "3:0000006066661C40");  // 7.099999904632568, least significant byte first
    EXPECT_EQ(valor("texto"), "1:61F16F");

    EXPECT_EQ(
        consultar(e.fichero, "SELECT sql FROM sqlite_master WHERE name = 'claves'"),
        "CREATE TABLE claves (\n"
        "  id      INTEGER PRIMARY KEY,\n"
        "  padre   INTEGER REFERENCES claves(id) ON DELETE CASCADE,  -- NULL: the per-user root\n"
        "  nombre  BLOB NOT NULL,                                     -- as first written, Windows-1252\n"
        "  plegado BLOB NOT NULL,                                     -- lower-cased with the Windows-1252 "
        "mapping\n"
        "  UNIQUE (padre, plegado))");
    EXPECT_EQ(
        consultar(e.fichero, "SELECT sql FROM sqlite_master WHERE name = 'valores'"),
        "CREATE TABLE valores (\n"
        "  clave   INTEGER NOT NULL REFERENCES claves(id) ON DELETE CASCADE,\n"
        "  nombre  BLOB NOT NULL,\n"
        "  plegado BLOB NOT NULL,\n"
        "  tipo    INTEGER NOT NULL,  -- 1 text, 3 binary, 4 32-bit integer (the registry's numbers)\n"
        "  datos   BLOB NOT NULL,     -- the value's bytes as the registry holds them: integers 4 bytes "
        "little-endian,\n"
        "                             -- floats 8 bytes IEEE-754 little-endian (binary), texts "
        "Windows-1252 without NUL\n"
        "  PRIMARY KEY (clave, plegado))");
}

std::string contenido(const std::string& fichero) {
    std::ifstream f(fichero, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void poner(const std::string& fichero, const std::string& bytes) {
    std::ofstream(fichero, std::ios::binary | std::ios::trunc) << bytes;
}

// A whole profile file with twenty lessons, closed, so that everything is in the main file.
std::string ficherosano() {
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

TEST(ProfileStore, unficherodanadoseinformaysedejacomoestaba) {
    const std::string sano = ficherosano();
    ASSERT_GT(sano.size(), 4u * 4096);
    std::mt19937 azar(7);
    std::string aleatorio(16384, '\0');
    for (char& c : aleatorio) c = char(azar());

    struct Caso {
        const char* nombre;
        std::string bytes;
        mode_t modo;
        const char* motivo;
    };
    const std::string danado = a1252("está dañado o no es un archivo de perfiles");
    const std::string cerrado = a1252("no se puede abrir (permiso denegado o ruta no válida)");
    const Caso casos[] = {
        {"random bytes", aleatorio, 0600, danado.c_str()},
        {"cut inside the header", sano.substr(0, 60), 0600, danado.c_str()},
        {"cut to two pages", sano.substr(0, 2 * 4096), 0600, danado.c_str()},
        {"cut by half a page", sano.substr(0, sano.size() - 2048), 0600, danado.c_str()},
        {"header garbled", aleatorio.substr(0, 100) + sano.substr(100), 0600, danado.c_str()},
        {"no read permission", sano, 0200, cerrado.c_str()},
    };
    for (const auto& c : casos) {
        CarpetaTemporal carpeta;
        const std::string fichero = carpeta.fichero("perfiles.sqlite3");
        poner(fichero, c.bytes);
        ::chmod(fichero.c_str(), c.modo);
        const bool otrousuario = c.modo != 0600;
        if (otrousuario && ::geteuid() == 0) {
            ::chmod(carpeta.ruta().c_str(), 0711);
            ASSERT_EQ(::chown(fichero.c_str(), 65534, 65534), 0);
        }

        const std::string visto = enhijos(
            1,
            [&](int) {
                ProfileStore almacen(fichero);
                SessionState estado;
                estado.usuario = "ana";
                Perfil perfil(almacen, estado);
                const auto escrito = perfil.guardarresultado(3);
                MenuPrueba menu(perfil, estado);
                const auto leido = perfil.leerperfil("ana", "clave", menu);
                const bool fallan = escrito.estado == Escritura::fallida && leido.estado == Acceso::fallido;
                return (fallan ? "" : "did not fail: ") + leido.mensaje;
            },
            otrousuario)[0];
        EXPECT_EQ(visto, a1252("No se puede usar el archivo de perfiles \"") + fichero + "\": " + c.motivo +
                             a1252(". El archivo se ha dejado como estaba."))
            << c.nombre;
        ::chmod(fichero.c_str(), 0600);
        EXPECT_EQ(contenido(fichero), c.bytes) << c.nombre;
    }
}

TEST(ProfileStore, rutaperfilessegunelentorno) {
    struct Caso {
        const char* xdg;  // nullptr: unset
        const char* esperada;
    };
    const Caso casos[] = {
        {nullptr, "/home/ana/.local/share/teclario/perfiles.sqlite3"},
        {"", "/home/ana/.local/share/teclario/perfiles.sqlite3"},
        {"datos", "/home/ana/.local/share/teclario/perfiles.sqlite3"},
        {"/srv/datos", "/srv/datos/teclario/perfiles.sqlite3"},
    };
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* xdgantes = std::getenv("XDG_DATA_HOME");
    const std::string xdg = xdgantes ? xdgantes : "";
    ::setenv("HOME", "/home/ana", 1);
    for (const auto& c : casos) {
        c.xdg ? ::setenv("XDG_DATA_HOME", c.xdg, 1) : ::unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(rutaperfiles(), c.esperada) << (c.xdg ? c.xdg : "unset");
    }
    ::setenv("HOME", home.c_str(), 1);
    xdgantes ? ::setenv("XDG_DATA_HOME", xdg.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
