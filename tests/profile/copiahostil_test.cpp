// Backups made by hand to take over or damage a profile, and files that are no backup at all:
// each is refused with the store left byte for byte as it was, or restored without anything from it
// reaching a key or a value this program did not write; the password never changes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "profile/formaconocida.h"
#include "profile/practica.h"

namespace {

// A subquery to be pasted into other statements. The cast matters: names are stored as blobs, and
// SQLite never finds a text equal to a blob.
const std::string deana = "(SELECT id FROM claves WHERE plegado = CAST('ana' AS BLOB))";

// Builds a statement that adds a value or overwrites the one present. clave and datos are pasted
// in as SQL expressions, so a subquery or a blob literal works; nombre is quoted and fills both
// the name and its folded column, so a name with capitals needs its folded column set separately.
std::string valor(const std::string& clave, const std::string& nombre, int tipo, const std::string& datos) {
    return "INSERT OR REPLACE INTO valores (clave, nombre, plegado, tipo, datos) VALUES (" + clave +
           ", CAST('" + nombre + "' AS BLOB), CAST('" + nombre + "' AS BLOB), " + std::to_string(tipo) +
           ", " + datos + ")";
}

// The lesson key of the backup's Ana.
std::string leccionde(int n) {
    // Restricting the search to children of Ana's key keeps another key of the same name from
    // being picked.
    return "(SELECT id FROM claves WHERE padre = " + deana + " AND plegado = CAST('leccion" +
           std::to_string(n) + "' AS BLOB))";
}

// A copy of the database at `origen` in a new file at `destino` with another text encoding, made
// with SQLite's own statements, row by row (SQLite attaches no file of another encoding).
void copiarenutf16(const std::string& origen, const std::string& destino) {
    sqlite3 *de = nullptr, *a = nullptr;
    // ASSERT leaves only the function it stands in, and only works in one that returns void, hence
    // the destination comes as a parameter and no path is returned.
    ASSERT_EQ(sqlite3_open_v2(origen.c_str(), &de, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_open(destino.c_str(), &a), SQLITE_OK);
    // SQLite accepts an encoding only before the new database has content. The transaction begun
    // here stays open until the COMMIT at the end.
    ASSERT_EQ(sqlite3_exec(a, "PRAGMA encoding = 'UTF-16le'; BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_stmt* objetos = nullptr;
    // Descending order puts table before index, so each index finds its table. Indexes that SQLite
    // makes by itself have no SQL text and come back with their table.
    sqlite3_prepare_v2(de,
                       "SELECT type, name, sql FROM sqlite_schema WHERE sql IS NOT NULL ORDER BY type DESC",
                       -1, &objetos, nullptr);
    while (sqlite3_step(objetos) == SQLITE_ROW) {
        // Copied into a string because SQLite's pointer is good only until the statement moves on.
        const std::string nombre = reinterpret_cast<const char*>(sqlite3_column_text(objetos, 1));
        ASSERT_EQ(sqlite3_exec(a, reinterpret_cast<const char*>(sqlite3_column_text(objetos, 2)), nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        // Only tables have rows to copy; the indexes are filled by SQLite as the rows go in.
        if (std::string(reinterpret_cast<const char*>(sqlite3_column_text(objetos, 0))) != "table") continue;
        sqlite3_stmt *lee = nullptr, *escribe = nullptr;
        sqlite3_prepare_v2(de, ("SELECT * FROM " + nombre).c_str(), -1, &lee, nullptr);
        const int columnas = sqlite3_column_count(lee);
        // One placeholder per column: a table of three gives VALUES (?, ?, ?).
        std::string sql = "INSERT INTO " + nombre + " VALUES (?";
        for (int c = 1; c < columnas; ++c) sql += ", ?";
        sqlite3_prepare_v2(a, (sql + ")").c_str(), -1, &escribe, nullptr);
        while (sqlite3_step(lee) == SQLITE_ROW) {
            // Columns are counted from 0 but parameters from 1. Binding the value itself keeps its
            // type, so blobs remain blobs and integers remain integers.
            for (int c = 0; c < columnas; ++c)
                sqlite3_bind_value(escribe, c + 1, sqlite3_column_value(lee, c));
            EXPECT_EQ(sqlite3_step(escribe), SQLITE_DONE);
            // A statement that has run must be reset before new values can be bound to it.
            sqlite3_reset(escribe);
        }
        sqlite3_finalize(lee);
        sqlite3_finalize(escribe);
    }
    sqlite3_finalize(objetos);
    // The application id lives in the file header, not in a table, so copying rows does not bring
    // it along.
    const std::string marca = "PRAGMA application_id = " + std::to_string(marcaperfiles) + "; COMMIT";
    EXPECT_EQ(sqlite3_exec(a, marca.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    // Every statement has been finalized by now; sqlite3_close refuses a connection that still has
    // some.
    sqlite3_close(a);
    sqlite3_close(de);
}

// One attempt at a restore: hacer prepares the file and gives back its path, porque is the reason
// expected in the refusal.
struct Caso {
    const char* nombre;
    // Receives a good backup, the path of the store about to be restored into, and a folder for
    // new files; the cases use whichever they need.
    std::function<std::string(const std::string& sana, const std::string& almacen, const CarpetaTemporal&)>
        hacer;
    std::string porque;                          // "" when the backup is restored
    std::function<void(Practica&)> comprobar{};  // for a restored one
};

// The backup with these statements run on it.
auto con(const std::string& sql) {
    // The statements are captured by value because the function runs long after the temporary
    // string it was given has gone.
    return [sql](const std::string& sana, const std::string&, const CarpetaTemporal& c) {
        // All cases share one folder, so the hash of the statements gives each altered copy a file
        // name of its own.
        const std::string ruta =
            c.fichero("copia-" + std::to_string(std::hash<std::string>{}(sql)) + ".sqlite3");
        // Works on a duplicate: the good backup has to stay unaltered for the cases that follow.
        poner(ruta, contenido(sana));
        modificar(ruta, sql);
        return ruta;
    };
}

std::string consultaralmacen(Practica& e, const std::string& sql) {
    return consultar(e.fichero, sql);
}

TEST(CopiaHostil, nadadeunacopiatocalacontrasenaniloquenoconoce) {
    // The backup's password is clave and the restoring store's is otra, so a password that
    // travelled with the backup would be noticed.
    Practica origen("ana", "clave");
    const std::string sana = copiadeana(origen);
    // Expected whenever the schema is not the program's own: an additional view, trigger, table or
    // index, or a table whose columns were redefined.
    const std::string ajena = a1252("no es una copia de seguridad de perfiles de este programa");
    // The cases with this reason alter attempts of lesson 2 alone, and one impossible figure is
    // enough to refuse the entire backup.
    const std::string imposibleintento = a1252("la copia contiene un intento con cifras imposibles");
    // A count far above the million at which a stored password is treated as damaged: if this text
    // reached the store, Ana could no longer sign in.
    const std::string otraclave = formaconocida("99999999999");
    // An empty reason means that the backup is restored and the foreign part left behind;
    // otherwise the whole backup is refused. Limits are tested from just outside where possible:
    // 4294967296 is the first number past 32 bits, 10.5 lies above the top score of ten, and
    // lesson 21 follows the last one. The start years ahead adds 94867200 seconds, some three
    // years.
    const Caso casos[] = {
        {"a password under a name whose folded column says otherwise",
         con(valor(deana, "Clave", 1, "CAST('" + otraclave + "' AS BLOB)") +
             "; UPDATE valores SET plegado = CAST('otra' AS BLOB) WHERE nombre = CAST('Clave' AS BLOB)"),
         ""},
        {"a lesson key with an empty name holding a password",
         con("INSERT INTO claves (padre, nombre, plegado) VALUES (" + deana +
             ", X'', CAST('leccion5' AS BLOB)); " +
             valor("(SELECT id FROM claves WHERE plegado = CAST('leccion5' AS BLOB))", "clave", 1,
                   "CAST('" + otraclave + "' AS BLOB)")),
         ""},
        {"a lesson name with a backslash",
         con("INSERT INTO claves (padre, nombre, plegado) VALUES (" + deana +
             ", CAST('leccion1\\x' AS BLOB), CAST('leccion9' AS BLOB))"),
         "",
         [](Practica& e) {
             // Taken as a path, leccion1\x would mean a key x inside leccion1; no such key may
             // appear.
             EXPECT_EQ(consultaralmacen(e, "SELECT count(*) FROM claves WHERE plegado = CAST('x' AS BLOB)"),
                       "0");
         }},
        {"values of names this program never writes",
         con(valor(deana, "color extra", 3, "X'01020304'") + ";" + valor(leccionde(1), "nota", 1, "X'41'")),
         "",
         [](Practica& e) {
             // Unknown names are skipped one by one, both on the account and on a lesson, without
             // giving up the rest of the backup.
             EXPECT_EQ(
                 consultaralmacen(e,
                                  "SELECT count(*) FROM valores WHERE plegado IN (CAST('color extra' AS "
                                  "BLOB), CAST('nota' AS BLOB))"),
                 "0");
         }},
        {"a lesson the course does not have",
         con("INSERT INTO claves (padre, nombre, plegado) VALUES (" + deana +
             ", CAST('leccion21' AS BLOB), CAST('leccion21' AS BLOB)); INSERT INTO claves (padre, nombre, "
             "plegado) "
             "VALUES (" +
             deana + ", CAST('leccion01' AS BLOB), CAST('leccion01' AS BLOB))"),
         "",
         [](Practica& e) {
             // 21 is past the course, and leccion01 would read as lesson 1 if only its number were
             // looked at, although the program never spells it so.
             EXPECT_EQ(
                 consultaralmacen(e,
                                  "SELECT count(*) FROM claves WHERE plegado IN (CAST('leccion21' AS BLOB), "
                                  "CAST('leccion01' AS BLOB))"),
                 "0");
         }},
        {"stored in UTF-16",
         [](const std::string& s, const std::string&, const CarpetaTemporal& c) {
             const std::string ruta = c.fichero("utf16.sqlite3");
             copiarenutf16(s, ruta);
             // The header keeps the encoding as four bytes, high byte first, from offset 56, so
             // the value is in byte 59. Checking it here makes sure that the case really tests
             // another encoding.
             EXPECT_EQ(contenido(ruta).at(59), 2);  // the header's text encoding: UTF-16le
             return ruta;
         },
         ""},
        {"a file in write-ahead-log mode", con("PRAGMA journal_mode = WAL; CREATE TABLE x (y); DROP TABLE x"),
         ""},
        {"a name with the characters of a URI",
         [](const std::string& s, const std::string&, const CarpetaTemporal& c) {
             // Opened as a URI, this name would end at the question mark and ask for a database in
             // memory; it has to be taken literally to reach the backup.
             return c.escribir("copia?mode=memory&x=%41#y.sqlite3", contenido(s));
         },
         ""},
        {"values of a generated column",
         con("ALTER TABLE valores RENAME TO viejos; CREATE TABLE valores (clave INTEGER NOT NULL, nombre "
             "BLOB NOT "
             "NULL, plegado BLOB NOT NULL, tipo INTEGER NOT NULL, datos BLOB GENERATED ALWAYS AS "
             "(zeroblob(200000000)) VIRTUAL, PRIMARY KEY (clave, plegado)); INSERT INTO valores (clave, "
             "nombre, "
             "plegado, tipo) SELECT clave, nombre, plegado, tipo FROM viejos; DROP TABLE viejos"),
         ajena},
        // Rows written before a column was added read its default, which is not in the file.
        {"a column with a default value",
         con("CREATE TEMP TABLE viejos AS SELECT usuario, leccion, inicio, segundos, aciertos, errores, "
             "pulsaciones, puntuacion, dificultad FROM intentos; DROP TABLE intentos; " +
             historiasincifras +
             "; INSERT INTO intentos SELECT * FROM viejos; PRAGMA writable_schema = ON; UPDATE sqlite_schema "
             "SET "
             "sql = replace(sql, 'dificultad INTEGER NOT NULL)', 'dificultad INTEGER NOT NULL, cifras BLOB "
             "DEFAULT "
             "(zeroblob(200000000)))') WHERE name = 'intentos'"),
         ajena},
        {"a view", con("CREATE VIEW todo AS SELECT * FROM claves"), ajena},
        {"a trigger", con("CREATE TRIGGER t AFTER INSERT ON claves BEGIN SELECT 1; END"), ajena},
        {"a table of its own", con("CREATE TABLE notas (texto TEXT)"), ajena},
        {"an index of its own", con("CREATE INDEX mio ON valores (datos)"), ajena},
        {"a start of 2^63 - 1", con("UPDATE intentos SET inicio = 9223372036854775807 WHERE leccion = 2"),
         imposibleintento},
        {"a start that is text", con("UPDATE intentos SET inicio = 'xyz' WHERE leccion = 2"),
         imposibleintento},
        {"a start before 2000", con("UPDATE intentos SET inicio = 0 WHERE leccion = 2"), imposibleintento},
        {"a start years ahead",
         con("UPDATE intentos SET inicio = inicio + 3 * 366 * 86400 WHERE leccion = 2"), imposibleintento},
        {"hits of 2^63", con("UPDATE intentos SET aciertos = 9223372036854775808 WHERE leccion = 2"),
         imposibleintento},
        {"hits past 32 bits", con("UPDATE intentos SET aciertos = 4294967296 WHERE leccion = 2"),
         imposibleintento},
        {"negative seconds", con("UPDATE intentos SET segundos = -5 WHERE leccion = 2"), imposibleintento},
        {"an infinite score", con("UPDATE intentos SET puntuacion = 1e999 WHERE leccion = 2"),
         imposibleintento},
        {"a score above ten", con("UPDATE intentos SET puntuacion = 10.5 WHERE leccion = 2"),
         imposibleintento},
        {"a lesson past the course", con("UPDATE intentos SET leccion = 21 WHERE leccion = 2"),
         imposibleintento},
        {"figures listing a key twice",
         con("UPDATE intentos SET cifras = X'0261FFFFFFFF0F0161020101616202' WHERE leccion = 2"),
         a1252("la copia contiene un intento con cifras por tecla dañadas")},
        {"a per-key count of 2^63", con("UPDATE teclas SET intentos = 9223372036854775807"),
         a1252("la copia contiene cifras por tecla imposibles")},
        {"more misses than tries of a key", con("UPDATE teclas SET errores = intentos + 1"),
         a1252("la copia contiene cifras por tecla imposibles")},
        {"a lesson's score that is infinite",
         con(valor(leccionde(1), "puntuacion", 3, "X'000000000000F07F'")),
         a1252("la copia contiene un valor imposible: \"puntuacion\" de \"leccion1\"")},
        {"hits as text", con(valor(deana, "aciertos", 1, "CAST('12' AS BLOB)")),
         a1252("la copia contiene un valor imposible: \"aciertos\" de la cuenta")},
        {"a colour of five bytes", con(valor(deana, "color mal", 3, "X'0102030405'")),
         a1252("la copia contiene un valor imposible: \"color mal\" de la cuenta")},
        {"a lesson key that names another lesson", con(valor(leccionde(2), "leccion", 4, "X'03000000'")),
         a1252("la copia contiene un valor imposible: \"leccion\" de \"leccion2\"")},
        {"two user keys of one name",
         con("INSERT INTO claves (padre, nombre, plegado) VALUES ((SELECT padre FROM claves WHERE id = " +
             deana + "), CAST('ANA' AS BLOB), CAST('otra' AS BLOB))"),
         a1252("la copia contiene dos claves con el nombre \"ana\"")},
        {"a folder",
         [](const std::string&, const std::string&, const CarpetaTemporal& c) {
             ::mkdir(c.fichero("carpeta.sqlite3").c_str(), 0700);
             // The folder bears the file extension of a backup, so the name gives no hint that it
             // is not one.
             return c.fichero("carpeta.sqlite3");
         },
         a1252("es una carpeta, no un archivo")},
        {"a pipe nobody writes into",
         [](const std::string&, const std::string&, const CarpetaTemporal& c) {
             ::mkfifo(c.fichero("tuberia.sqlite3").c_str(), 0600);
             // Opening a pipe for reading normally waits for a writer. None ever comes here, so a
             // restore that opened it that way would hang the test instead of failing it.
             return c.fichero("tuberia.sqlite3");
         },
         a1252("no es un archivo, sino una tubería, un dispositivo o un socket")},
        {"a link to a pipe",
         [](const std::string&, const std::string&, const CarpetaTemporal& c) {
             ::mkfifo(c.fichero("tuberia2").c_str(), 0600);
             // The link itself is no pipe; the expected reason is met only if the link is followed
             // before the kind of file is judged.
             EXPECT_EQ(::symlink(c.fichero("tuberia2").c_str(), c.fichero("enlace.sqlite3").c_str()), 0);
             return c.fichero("enlace.sqlite3");
         },
         a1252("no es un archivo, sino una tubería, un dispositivo o un socket")},
        {"a device",
         [](const std::string&, const std::string&, const CarpetaTemporal&) {
             // Reading this device never reaches an end, so it has to be turned away by its kind
             // and not by its content.
             return std::string("/dev/zero");
         },
         a1252("no es un archivo, sino una tubería, un dispositivo o un socket")},
        {"the store's own file",
         [](const std::string&, const std::string& almacen, const CarpetaTemporal&) { return almacen; },
         a1252("es el propio archivo de perfiles")},
        {"a link to the store's own file",
         [](const std::string&, const std::string& almacen, const CarpetaTemporal& c) {
             // The path differs from the store's, so comparing names would not recognise it; the
             // file behind the link is what counts.
             EXPECT_EQ(::symlink(almacen.c_str(), c.fichero("propio.sqlite3").c_str()), 0);
             return c.fichero("propio.sqlite3");
         },
         a1252("es el propio archivo de perfiles")},
        {"larger than any profile",
         [](const std::string& s, const std::string&, const CarpetaTemporal& c) {
             const std::string ruta = c.escribir("grande.sqlite3", contenido(s));
             // 129 MiB, or 135266304 bytes. The beginning is still a good backup, which leaves the
             // size as the only ground for refusal.
             EXPECT_EQ(::truncate(ruta.c_str(), 129ll << 20), 0);  // sparse: takes no room
             return ruta;
         },
         a1252("es demasiado grande para ser una copia de seguridad de un perfil")},
    };
    // Separate from the store's folder, so that files made for the cases do not show up in the
    // snapshots of that folder.
    CarpetaTemporal ficheros;
    for (const auto& c : casos) {
        Practica e("ana", "otra");
        // Gives the store some practice of its own, so the restore meets existing data rather than
        // an empty profile.
        e.practicar(3, 60);
        // Has to run before the snapshot, so that whatever making the file does is not blamed on
        // the restore.
        const std::string ruta = c.hacer(sana, e.fichero, ficheros);
        const std::string clave =
            consultar(e.fichero, "SELECT datos FROM valores WHERE plegado = CAST('clave' AS BLOB)");
        // Taken immediately before the restore, the snapshot leaves nothing else that could
        // account for a difference.
        const auto antes = foto(e.carpeta.ruta());
        const auto r = e.restaurar(ruta);
        if (c.porque.empty()) {
            EXPECT_EQ(r.estado, Restauracion::restaurada) << c.nombre << ": " << r.mensaje;
            // The same four attempts are announced in every restored case: what is left behind
            // must not cost the learner any real practice.
            EXPECT_EQ(r.mensaje, a1252("Se ha restaurado la copia de seguridad: 4 intentos nuevos."))
                << c.nombre;
            if (c.comprobar) c.comprobar(e);
        } else {
            EXPECT_EQ(r.estado, Restauracion::rechazada) << c.nombre;
            // The path is converted like the rest of the message, and the reason is placed between
            // fixed texts, so the whole wording is compared.
            EXPECT_EQ(r.mensaje, a1252("No se puede restaurar \"") + a1252(ruta) + "\": " + c.porque +
                                     a1252(". No se ha cambiado nada."))
                << c.nombre;
            // Compares the store's folder as it was with what it is now, which is stricter than
            // asking the database for its rows.
            EXPECT_EQ(foto(e.carpeta.ruta()), antes) << c.nombre;
        }
        // Checked after refusals as well as restores: the stored text of the password must be the
        // very same.
        EXPECT_EQ(consultar(e.fichero, "SELECT datos FROM valores WHERE plegado = CAST('clave' AS BLOB)"),
                  clave)
            << c.nombre;
        // Signing in adds what the query cannot show, namely that the program still reads that
        // password and can load the profile after the restore.
        EXPECT_EQ(e.perfil.leerperfil("ana", "otra", e.menu).estado, Acceso::dentro) << c.nombre;
    }
}

}  // namespace
