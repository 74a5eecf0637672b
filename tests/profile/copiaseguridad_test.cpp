// A backup of the signed-in learner's profile: a consistent copy of it alone that opens as a profile
// file of its own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "profile/destinos.h"
#include "profile/entornoperfil.h"
#include "profile/rutas.h"

namespace {

// Ana's profile alone: Luis, his password's hashed form and his rows are not in the file at all.
TEST(CopiaSeguridad, lacopiatienesoloelperfildelusuario) {
    // Luis gets a password and a result too, because leaving him out can be shown only if there is
    // something of his to leave out.
    EntornoPerfil e;
    e.perfil.crearperfil("luis", "secreta");
    // Setting the user directly is enough to store a result under that name; no sign-in is needed.
    e.estado.usuario = "luis";
    ASSERT_EQ(e.perfil.guardarresultado(7).estado, Escritura::escrita);
    e.perfil.crearperfil("ana", "clave");
    e.perfil.leerperfil("ana", "clave", e.menu);
    for (std::int32_t n = 1; n <= 3; ++n) {
        // Every lesson gets its own figures, 10, 20 and 30 hits, so lessons swapped in the copy
        // would be noticed.
        e.estado.aciertos = 10 * n;
        e.estado.puntuacion = float(n);
        ASSERT_EQ(e.perfil.guardarresultado(n).estado, Escritura::escrita);
    }
    // Adds a fourth attempt to the three that the results above recorded, which is why the copy
    // must hold 4.
    ASSERT_EQ(e.perfil.guardarintento().estado, Escritura::escrita);
    const std::string hashluis =
        consultar(e.fichero,
                  "SELECT datos FROM valores JOIN claves ON clave = id WHERE claves.plegado = "
                  "CAST('luis' AS BLOB) AND valores.plegado = CAST('clave' AS BLOB)");
    // An empty text is found at position 0 of any content, so without this check a failed query
    // would look like a leaked hash.
    ASSERT_FALSE(hashluis.empty());
    const std::string copia = e.carpeta.fichero("copia.sqlite3");
    ASSERT_EQ(e.perfil.copiarseguridad(copia).estado, Escritura::escrita);

    struct stat st {};
    ASSERT_EQ(::stat(copia.c_str(), &st), 0);
    // The mask drops the file type and leaves the permissions: the owner may read and write,
    // nobody else may do anything.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(consultar(copia, "PRAGMA integrity_check"), "ok");
    // Searches the raw bytes, since SQLite can leave deleted rows in unused parts of a file where
    // no query would show them.
    EXPECT_EQ(contenido(copia).find(hashluis), std::string::npos);
    EXPECT_EQ(contenido(copia).find("luis"), std::string::npos);
    EXPECT_EQ(consultar(copia, "SELECT count(*) FROM intentos"), "4");
    // The id marks the file as one of the program's own; a copy without the same mark would not be
    // equivalent.
    EXPECT_EQ(consultar(copia, "PRAGMA application_id"), consultar(e.fichero, "PRAGMA application_id"));

    // A second store, session and profile are built on the copy alone, so nothing held in memory
    // by the first can help the sign-in.
    ProfileStore almacen(copia);
    SessionState estado;
    Perfil perfil(almacen, estado);
    MenuPrueba menu(perfil, estado);
    ASSERT_EQ(perfil.leerperfil("ana", "clave", menu).estado, Acceso::dentro);
    EXPECT_EQ(perfil.leerintentos().estado, e.perfil.leerintentos().estado);
    // Joins every value under Ana's lesson keys into one hexadecimal text, so a single comparison
    // of both files covers them all.
    const char* deana =
        "SELECT group_concat(hex(v.datos)) FROM valores v JOIN claves c ON v.clave = c.id "
        "WHERE c.plegado LIKE CAST('leccion%' AS BLOB) AND c.padre = (SELECT id FROM claves WHERE plegado = "
        "CAST('ana' AS BLOB)) ORDER BY c.plegado, v.plegado";
    EXPECT_EQ(consultar(copia, deana), consultar(e.fichero, deana));
}

// Chosen by mistake as the destination, the profile file itself is refused and left as it was.
TEST(CopiaSeguridad, elpropioficheronoesdestino) {
    EntornoPerfil e;
    e.perfil.crearperfil("ana", "clave");
    // A backup keeps one user only, so if it were written over the store Luis's keys would go and
    // the count below would change.
    e.perfil.crearperfil("luis", "clave");
    e.perfil.leerperfil("ana", "clave", e.menu);
    const auto antes = consultar(e.fichero, "SELECT count(*) FROM claves");
    const auto r = e.perfil.copiarseguridad(e.fichero);
    EXPECT_EQ(r.estado, Escritura::fallida);
    EXPECT_EQ(r.mensaje, a1252("No se puede hacer la copia de seguridad en \"") + a1252(e.fichero) +
                             a1252("\": es el propio archivo de perfiles. No se ha cambiado nada."));
    EXPECT_EQ(consultar(e.fichero, "SELECT count(*) FROM claves"), antes);
}

// What another copy of the program has not committed stays out of the backup.
TEST(CopiaSeguridad, unaescrituraamediasnoentraenlacopia) {
    EntornoPerfil e;
    e.perfil.crearperfil("ana", "clave");
    // A second connection to the same file plays the other running program.
    ProfileStore otra(e.fichero);
    // Never confirmed and still open while the copy is made; the backup has to succeed beside it
    // and see only committed data.
    ProfileStore::Transaccion escribiendo(otra, ProfileStore::Transaccion::escritura);
    // With true the key is created, so there is a pending leccion5 that a careless copy could pick
    // up.
    otra.OpenKey(rutaleccion("ana", 5), true);
    otra.WriteInteger("aciertos", 1);
    const std::string copia = e.carpeta.fichero("copia.sqlite3");
    e.estado.usuario = "ana";
    ASSERT_EQ(e.perfil.copiarseguridad(copia).estado, Escritura::escrita);
    EXPECT_EQ(consultar(copia, "SELECT count(*) FROM claves WHERE plegado = CAST('leccion5' AS BLOB)"), "0");
}

TEST(CopiaSeguridad, unacarpetaquenoexistesedice) {
    EntornoPerfil e;
    e.perfil.crearperfil("ana", "clave");
    e.estado.usuario = "ana";
    // Two folders are missing from this path; the backup reports that it cannot open the file
    // instead of creating them.
    const std::string copia = e.carpeta.fichero("no/existe/copia.sqlite3");
    const auto r = e.perfil.copiarseguridad(copia);
    EXPECT_EQ(r.estado, Escritura::fallida);
    EXPECT_EQ(
        r.mensaje,
        a1252("No se puede hacer la copia de seguridad en \"") + a1252(copia) +
            a1252("\": no se puede abrir (permiso denegado o ruta no válida). No se ha cambiado nada."));
}

// Has the form the shared destination checks call: a store file and a destination, nothing else.
// Each call opens its own store and session, so no state carries over from one destination to the
// next.
Resultado<Escritura> copiar(const std::string& fichero, const std::string& destino) {
    ProfileStore almacen(fichero);
    SessionState estado;
    estado.usuario = "ana";
    return Perfil(almacen, estado).copiarseguridad(destino);
}

TEST(CopiaSeguridad, cadadestinoasumanera) {
    // The function passed last examines a finished copy: the file must be sound and hold all three
    // attempts, so a truncated one does not pass as success.
    probardestinos(copiar, a1252("No se puede hacer la copia de seguridad en \""),
                   [](const std::string& copia) {
                       EXPECT_EQ(consultar(copia, "PRAGMA integrity_check"), "ok");
                       EXPECT_EQ(consultar(copia, "SELECT count(*) FROM intentos"), "3");
                   });
}

TEST(CopiaSeguridad, undiscollenodejalacopiaanterior) {
    // Uses the same function and message opening as the test above, so both describe one
    // operation.
    probardiscolleno(copiar, a1252("No se puede hacer la copia de seguridad en \""));
}

}  // namespace
