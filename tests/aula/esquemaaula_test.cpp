// The schema's scripts: applied to an empty database they bring it to the newest version, applied
// again they change nothing; and the administrator's command that applies them.
#include "aula/esquemaaula.h"

#include <gtest/gtest.h>

#include <sstream>

#include "aula/crearesquema.h"
#include "comun/servidorprueba.h"

namespace {

TEST(EsquemaAula, SeAplicaUnaVez) {
    ServidorPrueba servidor;
    auto admin = servidor.administrador();
    ASSERT_FALSE(guionesesquema().empty());
    const int ultima = guionesesquema().back().version;
    EXPECT_EQ(versionesquema(admin), 0);
    EXPECT_EQ(aplicaresquema(admin), ultima);
    EXPECT_EQ(aplicaresquema(admin), ultima);
    EXPECT_EQ(admin.ejecutar("SELECT count(*)::int FROM teclario.version").entero(0, 0), ultima);
    // Every table a learner's rows go to keeps them apart by row-level security.
    EXPECT_EQ(admin
                  .ejecutar("SELECT count(*)::int FROM pg_tables WHERE schemaname = 'teclario'"
                            " AND tablename <> 'version' AND NOT rowsecurity")
                  .entero(0, 0),
              0);
}

// A server still at an older version keeps every learner's preferences, and the switches added
// since read as off.
TEST(EsquemaAula, LasPreferenciasPasanALaVersionNueva) {
    ServidorPrueba servidor;
    auto admin = servidor.administrador();
    admin.ejecutarguion("BEGIN");
    for (const auto& guion : guionesesquema())
        if (guion.version <= 2) admin.ejecutarguion(std::string(guion.sql));
    admin.ejecutarguion("COMMIT");
    admin.ejecutarguion(
        "INSERT INTO teclario.alumnos (rol, nombre) VALUES ('ana', 'Ana');"
        "INSERT INTO teclario.preferencias VALUES ('ana', 1, 2, 3, 4, 18, 3, 1, true, 1700000000)");
    EXPECT_EQ(aplicaresquema(admin), guionesesquema().back().version);
    const auto fila = admin.ejecutar(
        "SELECT tamano, siguientetecla, formaerrores, dictado, cuando FROM teclario.preferencias");
    EXPECT_EQ(fila.entero(0, 0), 18);
    EXPECT_TRUE(fila.logico(0, 1));
    EXPECT_FALSE(fila.logico(0, 2));
    EXPECT_FALSE(fila.logico(0, 3));
    EXPECT_EQ(fila.entero64(0, 4), 1700000000);
}

// What `teclario --crear-esquema ROLE` does, the password on the first line of its input.
TEST(EsquemaAula, LaOrdenDelAdministrador) {
    ServidorPrueba servidor;
    servidor.administrador().ejecutarguion("ALTER ROLE postgres PASSWORD 'admin-clave'");
    struct Caso {
        const char* rol;
        const char* entrada;
        int estado;
        const char* dice;  // the start of what it says
    };
    const std::string hecho = "El esquema del aula en «localhost» está en la versión " +
                              std::to_string(guionesesquema().back().version) + ".";
    const Caso casos[] = {
        {"postgres", "mala\n", 1, "No se pudo preparar el esquema"},
        {nullptr, "", 2, "uso: teclario --crear-esquema ROL"},
        {"postgres", "admin-clave\n", 0, hecho.c_str()},
        {"postgres", "admin-clave\r\n", 0, hecho.c_str()},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        std::istringstream entrada(caso.entrada);
        std::ostringstream salida;
        EXPECT_EQ(crearesquema(servidor.configuracion(), caso.rol, entrada, salida, salida), caso.estado);
        EXPECT_EQ(salida.str().rfind(caso.dice, 0), 0u) << salida.str();
    }
}

}  // namespace
