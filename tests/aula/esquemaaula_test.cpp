// The schema's scripts: applied to an empty database they bring it to the newest version, applied
// again they change nothing; the administrator's command that applies them; and a learner's or
// teacher's own rows found through the indexes.
#include "aula/esquemaaula.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "aula/crearesquema.h"
#include "aulaprueba.h"

namespace {

// The schema's steps up to `version` only, as a server an older program prepared holds it.
void aplicarhasta(ConexionPg& admin, int version) {
    admin.ejecutarguion("BEGIN");
    for (const auto& guion : guionesesquema())
        if (guion.version <= version) admin.ejecutarguion(std::string(guion.sql));
    admin.ejecutarguion("COMMIT");
}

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
    aplicarhasta(admin, 2);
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

// A learner's attempt, through the learner's own connection.
const char* const intento =
    "INSERT INTO teclario.intentos (id, leccion, inicio, segundos, aciertos, errores, pulsaciones,"
    " puntuacion, dificultad, cifras) VALUES (gen_random_uuid(), 1, 1700000000, 60, 500, 3, 8, 9.4, 2, '')";

std::int64_t intentosde(ConexionPg& admin, const std::string& rol) {
    return admin.ejecutar("SELECT count(*) FROM teclario.intentos WHERE rol = $1", {ParametroPg::texto(rol)})
        .entero64(0, 0);
}

// A database an older version made keeps its learners' rows through the newer steps; the learner
// goes on saving, and a removal takes every row of theirs.
TEST(EsquemaAula, UnaBaseAnteriorConservaSusFilas) {
    ServidorPrueba servidor;
    auto admin = servidor.administrador();
    aplicarhasta(admin, 3);
    admin.ejecutarguion(
        "CREATE ROLE teclario_alumno_ana LOGIN PASSWORD 'clave' IN ROLE teclario_alumnos;"
        "INSERT INTO teclario.alumnos (rol, nombre) VALUES ('teclario_alumno_ana', 'Ana');"
        "INSERT INTO teclario.clases (nombre) VALUES ('1A');"
        "INSERT INTO teclario.clasealumnos SELECT id, 'teclario_alumno_ana' FROM teclario.clases");
    const std::string ana = "teclario_alumno_ana";
    {
        ConexionPg alumna(servidor.configuracion(), AccesoPg{.usuario = ana, .clave = "clave"});
        alumna.ejecutar(intento);
    }
    ASSERT_EQ(versionesquema(admin), 3);
    EXPECT_EQ(aplicaresquema(admin), guionesesquema().back().version);
    EXPECT_EQ(intentosde(admin, ana), 1);
    {
        ConexionPg alumna(servidor.configuracion(), AccesoPg{.usuario = ana, .clave = "clave"});
        alumna.ejecutar(intento);
        EXPECT_EQ(alumna.ejecutar("SELECT * FROM teclario.intentos").filas(), 2);
    }
    EXPECT_TRUE(admin.ejecutar("SELECT teclario.baja_alumno('ana')").logico(0, 0));
    EXPECT_EQ(intentosde(admin, ana), 0);
    EXPECT_EQ(admin.ejecutar("SELECT count(*) FROM pg_roles WHERE rolname = $1", {ParametroPg::texto(ana)})
                  .entero64(0, 0),
              0);
}

// A learner still saving while the teacher removes them leaves no attempt behind: the saves in
// flight end before the removal takes the rows, and the later ones are refused.
TEST(EsquemaAula, UnaBajaNoDejaIntentosDeQuienGuarda) {
    AulaPrueba aula;
    const std::string ana = aula.alumno("Ana", "clave");
    auto conexion = aula.conectar(ana, "clave");
    std::atomic<int> guardados = 0;
    std::atomic<bool> parar = false;
    std::thread alumna([&] {
        while (!parar) {
            try {
                conexion.ejecutar(intento);
                ++guardados;
            } catch (const ErrorServidor&) {
                // Removed: refused from now on.
            }
        }
    });
    while (guardados < 1) std::this_thread::yield();
    auto admin = aula.servidor.administrador();
    EXPECT_TRUE(admin.ejecutar("SELECT teclario.baja_alumno('ana')").logico(0, 0));
    parar = true;
    alumna.join();
    EXPECT_EQ(intentosde(admin, ana), 0);
}

// The policies pick a learner's or teacher's rows by their role: a look through every learner's rows
// at each save and sign-in grows with the whole school. With sequential scans turned off, a scan
// that no index can serve still shows as one.
TEST(EsquemaAula, LasFilasPropiasSeBuscanPorIndice) {
    AulaPrueba aula;
    const std::string ana = aula.alumno("Ana", "clave", "1A");
    aula.servidor.administrador().ejecutarguion(
        "INSERT INTO teclario.claseprofesores SELECT id, 'profe' FROM teclario.clases");
    auto alumna = aula.conectar(ana, "clave");
    auto profesor = aula.profesor();
    const std::string leer[] = {"alumnos", "preferencias", "progreso", "intentos", "teclas", "resultados"};
    std::vector<std::pair<ConexionPg*, std::string>> casos = {
        {&alumna, intento},
        {&alumna, "INSERT INTO teclario.teclas (id, cifras) VALUES (gen_random_uuid(), '')"},
        {&alumna, "UPDATE teclario.progreso SET leccion = 2"},
        {&profesor, "SELECT * FROM teclario.clasealumnos"},
    };
    for (const auto& tabla : leer) {
        casos.emplace_back(&alumna, "SELECT * FROM teclario." + tabla);
        casos.emplace_back(&profesor, "SELECT * FROM teclario." + tabla + " WHERE rol = '" + ana + "'");
    }
    for (auto* c : {&alumna, &profesor}) c->ejecutarguion("SET enable_seqscan = off");
    for (const auto& [conexion, sql] : casos) {
        SCOPED_TRACE(sql);
        const auto plan = conexion->ejecutar("EXPLAIN " + sql);
        std::string texto;
        for (int i = 0; i < plan.filas(); ++i) texto += plan.bytes(i, 0) + "\n";
        EXPECT_EQ(texto.find("Seq Scan"), std::string::npos) << texto;
    }
}

}  // namespace
