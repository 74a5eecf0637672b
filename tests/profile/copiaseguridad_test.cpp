// A backup of the profile file: a consistent copy that opens as a profile file of its own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "profile/entornoperfil.h"
#include "profile/rutas.h"

namespace {

TEST(CopiaSeguridad, lacopiatienelomismoyessoloparaelusuario) {
    EntornoPerfil e;
    e.perfil.crearperfil("ana", "clave");
    e.perfil.leerperfil("ana", "clave", e.menu);
    for (std::int32_t n = 1; n <= 3; ++n) {
        e.estado.aciertos = 10 * n;
        e.estado.puntuacion = float(n);
        ASSERT_EQ(e.perfil.guardarresultado(n).estado, Escritura::escrita);
    }
    ASSERT_EQ(e.perfil.guardarintento().estado, Escritura::escrita);
    const std::string copia = e.carpeta.fichero("copia.sqlite3");
    e.almacen.copiarseguridad(copia);

    struct stat st {};
    ASSERT_EQ(::stat(copia.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(consultar(copia, "PRAGMA integrity_check"), "ok");

    ProfileStore almacen(copia);
    SessionState estado;
    Perfil perfil(almacen, estado);
    MenuPrueba menu(perfil, estado);
    ASSERT_EQ(perfil.leerperfil("ana", "clave", menu).estado, Acceso::dentro);
    EXPECT_EQ(perfil.leerintentos().estado, e.perfil.leerintentos().estado);
    EXPECT_EQ(perfil.leerintentos().estado.size(), 4u);
    for (const char* sql : {"SELECT count(*) FROM claves", "SELECT count(*) FROM valores",
                            "SELECT group_concat(hex(datos)) FROM valores", "PRAGMA application_id"})
        EXPECT_EQ(consultar(copia, sql), consultar(e.fichero, sql)) << sql;
}

// What another copy of the program has not committed stays out of the backup.
TEST(CopiaSeguridad, unaescrituraamediasnoentraenlacopia) {
    EntornoPerfil e;
    e.perfil.crearperfil("ana", "clave");
    ProfileStore otra(e.fichero);
    ProfileStore::Transaccion escribiendo(otra, ProfileStore::Transaccion::escritura);
    otra.OpenKey(rutaleccion("ana", 5), true);
    otra.WriteInteger("aciertos", 1);
    const std::string copia = e.carpeta.fichero("copia.sqlite3");
    e.almacen.copiarseguridad(copia);
    EXPECT_EQ(consultar(copia, "SELECT count(*) FROM claves WHERE plegado = CAST('leccion5' AS BLOB)"), "0");
}

TEST(CopiaSeguridad, unacarpetaquenoexistesedice) {
    EntornoPerfil e;
    e.perfil.crearperfil("ana", "clave");
    const std::string copia = e.carpeta.fichero("no/existe/copia.sqlite3");
    try {
        e.almacen.copiarseguridad(copia);
        ADD_FAILURE() << "no error";
    } catch (const ErrorAlmacen& error) {
        EXPECT_EQ(std::string(error.what()),
                  a1252("No se puede hacer la copia de seguridad en \"") + a1252(copia) +
                      a1252("\": no se puede abrir (permiso denegado o ruta no válida)."));
    }
}

}  // namespace
