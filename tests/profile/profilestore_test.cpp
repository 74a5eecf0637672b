/*
 * Drives ProfileStore through its own calls and checks the outcome from outside, by plain SQL,
 * file modes and folder snapshots. The early tests write inside a Transaccion, read back through
 * the same store, another store or consultar, and depend on OpenKey coming before any value is
 * read or written. The damage test builds broken files first, including one from a writer killed
 * in a forked child, then opens each in a child process and compares the message and the folder
 * with what they were before. The last test changes the process environment and puts it back.
 */
#include "profile/profilestore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <set>

#include "profile/entornoperfil.h"
#include "profile/hijos.h"
#include "profile/rutaperfiles.h"
#include "texto/texto1252.h"

namespace {

using Transaccion = ProfileStore::Transaccion;

// What a read gives: the value, or the store's message.
using Lector = std::function<std::string(ProfileStore&)>;

// Turns a refusal into text, so one table can hold values and messages alike. Only ErrorAlmacen is
// caught; another exception escapes and fails the test.
std::string leyendo(ProfileStore& almacen, const Lector& lector) {
    try {
        return lector(almacen);
    } catch (const ErrorAlmacen& e) {
        return e.what();
    }
}

// The four readers act on value "v" of whichever key the store has open, so a key must be open
// before leyendo is called.
const Lector entero = [](ProfileStore& a) { return std::to_string(a.ReadInteger("v")); };
const Lector real = [](ProfileStore& a) { return std::to_string(a.ReadFloat("v")); };
// The 4 is the room in destino: a stored value of 2 bytes is reported as "2 bytes", while one of 8
// or 12 does not fit and gives the F message.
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
    // The colour row passes three written bytes and a length of 4, so the fourth byte is the
    // literal's closing NUL. The row cut at NUL needs the explicit length 5, or the string would
    // end at "ab" before reaching the store.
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
        // A new folder for each case, so that no value "v" from the previous row can answer for
        // this one.
        CarpetaTemporal carpeta;
        ProfileStore almacen(carpeta.fichero("p.sqlite3"));
        // Never confirmed: the reads below see the write because they run inside the same
        // transaction.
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
        // The key is committed and the transaction ended before modificar writes, since the SQL
        // run on the file can only see committed rows.
        Transaccion t(e.almacen, Transaccion::escritura);
        ASSERT_TRUE(e.almacen.OpenKey("k", true));
        t.confirmar();
    }
    // The bytes are a, b, NUL, c under type 1, text. The SELECT gives one row per key, and "k" is
    // the only key, so one value is inserted.
    modificar(e.fichero,
              "INSERT INTO valores (clave, nombre, plegado, tipo, datos) "
              "SELECT id, CAST('v' AS BLOB), CAST('v' AS BLOB), 1, X'61620063' FROM claves");
    // Shows that the byte after the NUL did reach the file, so the shortening to "ab" happens on
    // reading.
    ASSERT_EQ(consultar(e.fichero, "SELECT hex(datos) FROM valores"), "61620063");
    Transaccion t(e.almacen, Transaccion::lectura);
    ASSERT_TRUE(e.almacen.OpenKey("k", false));
    EXPECT_EQ(e.almacen.ReadString("v"), "ab");
}

TEST(ProfileStore, nombressinatenderamayusculas) {
    EntornoPerfil e;
    // The ñ matters: in Windows-1252 it is F1 and Ñ is D1, so folding only the ASCII letters would
    // keep these two names apart.
    const std::string tamano = a1252("Tamaño"), TAMANO = a1252("TAMAÑO");
    {
        Transaccion t(e.almacen, Transaccion::escritura);
        ASSERT_TRUE(e.almacen.OpenKey(a1252("SOFTWARE\\ÑANDÚ"), true));
        e.almacen.WriteInteger(tamano, 12);
        e.almacen.WriteInteger(TAMANO, 14);  // the same value again
        // Reaches the key made above through another casing and adds only Leccion3 under it; a
        // second root key would show up in the names listed at the end.
        ASSERT_TRUE(e.almacen.OpenKey(a1252("software\\ñandú\\Leccion3"), true));
        t.confirmar();
    }
    ProfileStore otro(e.fichero);  // a second copy of the program sees it all
    Transaccion t(otro, Transaccion::lectura);
    // Doubled and trailing backslashes count for nothing in a path.
    ASSERT_TRUE(otro.OpenKey(a1252("Software\\\\Ñandú\\"), false));
    EXPECT_EQ(otro.ReadInteger(a1252("tamaño")), 14);
    // KeyExists looks below the key that is open, here ñandú.
    EXPECT_TRUE(otro.KeyExists("LECCION3"));
    EXPECT_FALSE(otro.KeyExists("leccion4"));
    // Only case is folded, not accents: n and ñ remain different letters.
    EXPECT_FALSE(otro.OpenKey("software\\nandu", false));
    // Names keep the form they were first written in.
    EXPECT_EQ(consultar(e.fichero, "SELECT group_concat(nombre, '|') FROM claves"),
              a1252("SOFTWARE|ÑANDÚ|Leccion3"));
    EXPECT_EQ(consultar(e.fichero, "SELECT group_concat(nombre, '|') FROM valores"), tamano);
}

TEST(ProfileStore, loquenoseconfirmasedeshace) {
    EntornoPerfil e;
    {
        // Leaving this block without confirmar rolls back the new key as well as its value, and
        // the same store must then accept another transaction.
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
    // The mask belongs to the whole process, so it is put back before the first ASSERT that could
    // leave the test early.
    const mode_t antes = ::umask(0);  // the modes must not depend on a strict umask
    {
        Transaccion t(e.almacen, Transaccion::escritura);
        e.almacen.OpenKey("k", true);
        e.almacen.WriteInteger("entero", -2);
        // A float widened to double keeps only the float's precision, which is why the stored
        // bytes checked below start with zeros.
        e.almacen.WriteFloat("real", double(7.1f));
        e.almacen.WriteString("texto", a1252("año"));
        t.confirmar();
    }
    ::umask(antes);
    struct stat carpeta {
    }, fichero{};
    ASSERT_EQ(::stat((e.carpeta.ruta() + "/teclario").c_str(), &carpeta), 0);
    ASSERT_EQ(::stat(e.fichero.c_str(), &fichero), 0);
    // 07777 drops the file type from st_mode but keeps the special bits, so a stray setgid or
    // sticky bit fails too.
    EXPECT_EQ(carpeta.st_mode & 07777, 0700u);
    EXPECT_EQ(fichero.st_mode & 07777, 0600u);
    EXPECT_EQ(consultar(e.fichero, "PRAGMA journal_mode"), "wal");

    // Names are stored as BLOBs, and SQLite never finds a text equal to a BLOB; without the CAST
    // no row would match.
    const auto valor = [&](const char* nombre) {
        return consultar(e.fichero,
                         std::string("SELECT tipo || ':' || hex(datos) FROM valores WHERE nombre = CAST('") +
                             nombre + "' AS BLOB)");
    };
    EXPECT_EQ(valor("entero"), "4:FEFFFFFF");
    EXPECT_EQ(valor("real"), "3:0000006066661C40");  // 7.099999904632568, least significant byte first
    EXPECT_EQ(valor("texto"), "1:61F16F");

    // SQLite keeps the CREATE statement as it was written, comments and spacing included, so
    // rewording a comment in the schema breaks this check.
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
    // UNIQUE (padre, plegado) does not hold for root keys, because SQLite treats NULLs as
    // distinct; this partial index is what stops two roots of the same name.
    EXPECT_EQ(consultar(e.fichero, "SELECT sql FROM sqlite_master WHERE name = 'claves_raiz'"),
              "CREATE UNIQUE INDEX claves_raiz ON claves (plegado) WHERE padre IS NULL");
    EXPECT_EQ(consultar(e.fichero, "PRAGMA application_id"), "1415930732");  // "Tecl"
}

// Needs four bytes from `en` onwards. The bytes 00 00 10 00 give 4096. The cast to uint8_t keeps a
// byte such as FF from being extended as a negative number over the higher bits.
std::uint32_t granendian(const std::string& bytes, std::size_t en) {
    std::uint32_t n = 0;
    for (std::size_t i = 0; i < 4; ++i) n = n << 8 | std::uint8_t(bytes[en + i]);
    return n;
}

// The pages that a -wal holds newer copies of.
std::set<std::uint32_t> paginasdelwal(const std::string& wal) {
    std::set<std::uint32_t> paginas;
    if (wal.size() < 32) return paginas;
    // The page size stands at offset 8 of the 32-byte header. With pages of 4096 a frame takes
    // 4120 bytes, so frames start at 32, 4152 and so on, each opening with its page number. A last
    // frame cut short is left out.
    const std::size_t marco = 24 + granendian(wal, 8);  // frame header and page
    for (std::size_t en = 32; en + marco <= wal.size(); en += marco) paginas.insert(granendian(wal, en));
    return paginas;
}

// Fills the first page of the file (after the header page) that the -wal does not cover, so that
// reading the file through its -wal meets the damage.
void danarpagina(std::string& principal, const std::string& wal) {
    const std::size_t pagina = 4096;
    const auto cubiertas = paginasdelwal(wal);
    std::uint32_t n = 2;
    while (cubiertas.count(n)) ++n;
    // Pages count from 1, so page n ends at n * 4096; page 2 is bytes 4096 to 8191. An ASSERT only
    // returns from a void function, and the fill must not run past the end.
    ASSERT_LE(n * pagina, principal.size());
    std::fill_n(principal.begin() + (n - 1) * pagina, pagina, '\xFF');
}

struct Ficheros {
    std::string principal, wal = {}, shm = {};  // an empty -wal or -shm is none
};

// A healthy profile file whose writer was killed with its last save still in the -wal; then a page
// of the main file is garbled.
Ficheros ficheromuerto() {
    CarpetaTemporal carpeta;
    const std::string fichero = carpeta.fichero("perfiles.sqlite3");
    poner(fichero, ficherosano());
    int tubo[2];
    if (::pipe(tubo) != 0) return {};
    // The parent has no store open here, so no SQLite connection crosses the fork.
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        ProfileStore almacen(fichero);
        SessionState estado;
        estado.usuario = "ana";
        estado.aciertos = 7;
        const bool guardado = Perfil(almacen, estado).guardarresultado(3).estado == Escritura::escrita;
        if (::write(tubo[1], guardado ? "s" : "n", 1) != 1) ::_exit(1);
        // Closing the last connection would normally fold the -wal into the main file and delete
        // it. Staying alive until SIGKILL, which runs no destructors, keeps the save in the -wal.
        for (;;) ::pause();  // killed here, its connection still open
    }
    ::close(tubo[1]);
    char guardado = 0;
    // Waits until the save has returned. The parent has closed its own writing end, so a child
    // that dies early gives end of file here instead of blocking.
    EXPECT_EQ(::read(tubo[0], &guardado, 1), 1);
    ::close(tubo[0]);
    ::kill(hijo, SIGKILL);
    ::waitpid(hijo, nullptr, 0);
    EXPECT_EQ(guardado, 's');

    // Copied once the child is gone and before the temporary folder is removed with its files.
    Ficheros f{contenido(fichero), contenido(fichero + "-wal"), contenido(fichero + "-shm")};
    EXPECT_FALSE(f.wal.empty());
    danarpagina(f.principal, f.wal);
    return f;
}

TEST(ProfileStore, unficherodanadoseinformaysedejacomoestaba) {
    const std::string sano = ficherosano();
    // The cuts below must really remove pages: keeping two of more than four leaves a file shorter
    // than its header says.
    ASSERT_GT(sano.size(), 4u * 4096);
    std::mt19937 azar(7);
    std::string aleatorio(16384, '\0');
    for (char& c : aleatorio) c = char(azar());
    const Ficheros muerto = ficheromuerto();

    struct Caso {
        const char* nombre;
        Ficheros ficheros;
        mode_t modo;
        const char* motivo;
    };
    const std::string danado = a1252("está dañado o no es un archivo de perfiles");
    const std::string cerrado = a1252("no se puede abrir (permiso denegado o ruta no válida)");
    const Caso casos[] = {
        {"random bytes", {aleatorio}, 0600, danado.c_str()},
        {"cut inside the header", {sano.substr(0, 60)}, 0600, danado.c_str()},
        {"cut to two pages", {sano.substr(0, 2 * 4096)}, 0600, danado.c_str()},
        {"cut by half a page", {sano.substr(0, sano.size() - 2048)}, 0600, danado.c_str()},
        {"header garbled", {aleatorio.substr(0, 100) + sano.substr(100)}, 0600, danado.c_str()},
        {"no read permission", {sano}, 0200, cerrado.c_str()},
        {"a writer killed with a save in the -wal, then a page garbled", muerto, 0600, danado.c_str()},
    };
    for (const auto& c : casos) {
        CarpetaTemporal carpeta;
        const std::string fichero = carpeta.fichero("perfiles.sqlite3");
        poner(fichero, c.ficheros.principal);
        for (const auto& [sufijo, bytes] : {std::pair{"-wal", c.ficheros.wal}, {"-shm", c.ficheros.shm}})
            if (!bytes.empty()) {
                poner(fichero + sufijo, bytes);
                ::chmod((fichero + sufijo).c_str(), 0600);  // as SQLite makes them, with the file's mode
            }
        ::chmod(fichero.c_str(), c.modo);
        // True only for the 0200 case, the one that depends on permissions rather than on damage.
        const bool otrousuario = c.modo != 0600;
        if (otrousuario && ::geteuid() == 0) {  // the file is the user's own, but root may read anything
            ASSERT_EQ(::chown(carpeta.ruta().c_str(), 65534, 65534), 0);
            ASSERT_EQ(::chown(fichero.c_str(), 65534, 65534), 0);
        }
        // Taken after the modes and owners are set, so a difference later can only come from the
        // attempt to open the file.
        const auto antes = foto(carpeta.ruta());

        const std::string visto = enhijos(
            1, [&](int) { return intentar(fichero); }, otrousuario)[0];
        EXPECT_EQ(visto, noseusa(fichero, c.motivo)) << c.nombre;
        // A -wal or -shm left beside the refused file would fail this as well.
        EXPECT_EQ(foto(carpeta.ruta()), antes) << c.nombre;
    }
}

TEST(ProfileStore, rutaperfilessegunelentorno) {
    struct Caso {
        const char* xdg;  // nullptr: unset
        const char* esperada;
        const char* home = "/home/ana";
    };
    // Unset, empty and relative values of XDG_DATA_HOME all fall back to the home folder; only an
    // absolute one is used.
    const Caso casos[] = {
        {nullptr, "/home/ana/.local/share/teclario/perfiles.sqlite3"},
        {"", "/home/ana/.local/share/teclario/perfiles.sqlite3"},
        {"datos", "/home/ana/.local/share/teclario/perfiles.sqlite3"},
        {"/srv/datos", "/srv/datos/teclario/perfiles.sqlite3"},
        // A relative home stays relative, and the store refuses such a path with its message.
        {nullptr, "ana/.local/share/teclario/perfiles.sqlite3", "ana"},
    };
    // Copied into strings because setenv may invalidate what getenv returned; afterwards xdgantes
    // only tells whether the variable was set.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* xdgantes = std::getenv("XDG_DATA_HOME");
    const std::string xdg = xdgantes ? xdgantes : "";
    for (const auto& c : casos) {
        ::setenv("HOME", c.home, 1);
        c.xdg ? ::setenv("XDG_DATA_HOME", c.xdg, 1) : ::unsetenv("XDG_DATA_HOME");
        // EXPECT rather than ASSERT, so that a mismatch still reaches the lines that restore the
        // environment.
        EXPECT_EQ(rutaperfiles(), c.esperada) << (c.xdg ? c.xdg : "unset");
    }
    ::setenv("HOME", home.c_str(), 1);
    xdgantes ? ::setenv("XDG_DATA_HOME", xdg.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
