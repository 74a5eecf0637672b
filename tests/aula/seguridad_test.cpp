// What a learner cannot do on the classroom server, tried through a learner's own connection:
// every row of another learner, the server's password hashes and the teachers' tables and functions
// are out of reach, and the login window leads to learners' roles only, over verified TLS alone.
#include <gtest/gtest.h>

#include <filesystem>

#include "aulaprueba.h"

namespace {

// An attempt of the role's own, through the parameters a client sends.
void anadirintento(ConexionPg& conexion, const std::string& id, std::int32_t leccion) {
    // The statement names no rol, so the server files the row under the role that is connected.
    // The id is given as 16 raw bytes, not as text.
    conexion.ejecutar(
        "INSERT INTO teclario.intentos (id, leccion, inicio, segundos, aciertos, errores, pulsaciones,"
        " puntuacion, dificultad, cifras) VALUES ($1, $2, 1700000000, 60, 500, 3, 8, 9.4, 2, '')",
        {ParametroPg::uuid(id), ParametroPg::entero(leccion)});
}

// As with the attempt, no rol is named in either statement. The size 12 and the lesson 3 are the
// values that filasdebea later shows for Bea.
void anadirpreferencias(ConexionPg& conexion) {
    conexion.ejecutarguion(
        "INSERT INTO teclario.preferencias (colorpanel, colorfuente, colorbien, colormal, tamano, dificultad,"
        " sonido, siguientetecla, cuando) VALUES (16777215, 0, 16711680, 255, 12, 2, 1, false, 1700000000);"
        "INSERT INTO teclario.progreso (leccion, puntuacion, pulsaciones, aciertos, errores, cuando)"
        " VALUES (3, 7.5, 4, 900, 20, 1700000000)");
}

// The suite shares one server with two learners in different classes. Bea's rows are the target
// that must not change, and Ana's connection is the one that tries to reach them.
class Seguridad : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        aula = new AulaPrueba;
        ana = aula->alumno("Ana", "clave-ana", "1A");
        bea = aula->alumno("Bea", "clave-bea", "1B");
        // Puts the teacher profe in charge of 1B, Bea's class, and of no other, which is what lets
        // the teacher's test expect to see Bea and not Ana.
        aula->servidor.administrador().ejecutarguion(
            "INSERT INTO teclario.claseprofesores SELECT id, 'profe' FROM teclario.clases WHERE nombre = "
            "'1B'");
        // Bea's rows are written through her own connection, since the inserts take the role from
        // whoever is connected.
        auto b = aula->conectar(bea, "clave-bea");
        anadirpreferencias(b);
        anadirintento(b, std::string(16, '\xbb'), 4);
    }
    static void TearDownTestSuite() { delete aula; }

    // What Bea's rows hold, as the server's superuser sees them.
    static std::string filasdebea() {
        // A superuser bypasses row-level security, so this view is complete whatever the policies
        // hide from learners. The four values are joined into one string, which lets a single
        // comparison before and after cover them all.
        auto admin = aula->servidor.administrador();
        const auto f = admin.ejecutar(
            "SELECT format('%s|%s|%s|%s', (SELECT count(*) FROM teclario.intentos WHERE rol = $1),"
            " (SELECT tamano FROM teclario.preferencias WHERE rol = $1),"
            " (SELECT leccion FROM teclario.progreso WHERE rol = $1),"
            " (SELECT count(*) FROM teclario.teclas WHERE rol = $1))",
            {ParametroPg::texto(bea)});
        return f.bytes(0, 0);
    }

    static AulaPrueba* aula;
    static std::string ana, bea;
};
AulaPrueba* Seguridad::aula = nullptr;
std::string Seguridad::ana, Seguridad::bea;

TEST_F(Seguridad, UnAlumnoNoAlcanzaLoAjeno) {
    auto a = aula->conectar(ana, "clave-ana");
    // Ana needs rows of her own, because the cases that move them under Bea's role would otherwise
    // match no row, and an UPDATE of no rows succeeds without testing anything.
    anadirpreferencias(a);
    const std::string antes = filasdebea();
    // One attempt, letter size 12, lesson 3 and no row in teclas: exactly what SetUpTestSuite
    // stored. It also proves that there is something to protect before the attempts start.
    ASSERT_EQ(antes, "1|12|3|0");
    struct Caso {
        const char* que;
        std::string sql;
        const char* sqlstate;  // "": allowed but reaches no row
    };
    // The role name is quoted here as an SQL string literal. Where a statement needs it as an
    // identifier, as in SET ROLE, bea is used bare.
    const std::string b = "'" + bea + "'";
    const std::string intento =
        "(id, rol, leccion, inicio, segundos, aciertos, errores, pulsaciones, puntuacion, dificultad, "
        "cifras)";
    // Two kinds of refusal are expected. Reads and updates that name Bea's rows run but find none,
    // while the others must fail with 42501, PostgreSQL's insufficient_privilege, which covers
    // both a missing grant and a new row that breaks a row-level security policy. Any other
    // SQLSTATE, such as a syntax error or a key conflict, fails the case, so a badly written
    // statement can't pass for a refusal.
    const Caso casos[] = {
        {"read B's attempts", "SELECT * FROM teclario.intentos WHERE rol = " + b, ""},
        {"read B's results", "SELECT * FROM teclario.resultados WHERE rol = " + b, ""},
        {"read B's preferences", "SELECT * FROM teclario.preferencias WHERE rol = " + b, ""},
        {"read B's learner row", "SELECT * FROM teclario.alumnos WHERE rol = " + b, ""},
        {"change B's preferences", "UPDATE teclario.preferencias SET tamano = 99 WHERE rol = " + b, ""},
        {"change B's progress", "UPDATE teclario.progreso SET leccion = 20 WHERE rol = " + b, ""},
        {"insert an attempt under B",
         "INSERT INTO teclario.intentos " + intento + " VALUES (gen_random_uuid(), " + b +
             ", 1, 1700000000, 1, 1, 0, 1, 10, 2, '')",
         "42501"},
        {"insert unfinished figures under B",
         "INSERT INTO teclario.teclas (id, rol, cifras) VALUES (gen_random_uuid(), " + b + ", '')", "42501"},
        {"take B's preferences over through the key",
         "INSERT INTO teclario.preferencias (rol, colorpanel, colorfuente, colorbien, colormal, tamano,"
         " dificultad, sonido, siguientetecla, cuando) VALUES (" +
             b +
             ", 0, 0, 0, 0, 99, 2, 1, false, 1)"
             " ON CONFLICT (rol) DO UPDATE SET tamano = 99",
         "42501"},
        {"move own preferences under B's learner row",
         "UPDATE teclario.preferencias SET rol = " + b + " WHERE rol = current_user", "42501"},
        {"move own progress under B's learner row",
         "UPDATE teclario.progreso SET rol = " + b + " WHERE rol = current_user", "42501"},
        {"change an attempt", "UPDATE teclario.intentos SET aciertos = 0", "42501"},
        {"delete attempts", "DELETE FROM teclario.intentos", "42501"},
        {"delete B's preferences", "DELETE FROM teclario.preferencias", "42501"},
        {"make a learner row", "INSERT INTO teclario.alumnos (rol, nombre) VALUES ('teclario_alumno_x', 'x')",
         "42501"},
        {"read the password hashes", "SELECT rolpassword FROM pg_authid", "42501"},
        {"read the teachers' classes", "SELECT * FROM teclario.clases", "42501"},
        {"put B in a class", "INSERT INTO teclario.clasealumnos VALUES (1, " + b + ")", "42501"},
        {"call the teachers' function",
         "SELECT teclario.crear_alumno('eva', 'Eva', 'SCRAM-SHA-256$4096:AA==$AA=:AA=')", "42501"},
        {"become B", "SET ROLE " + bea, "42501"},
        {"change B's password", "ALTER ROLE " + bea + " PASSWORD 'x'", "42501"},
        {"add a table to the schema", "CREATE TABLE teclario.mia (n int)", "42501"},
        {"join the teachers", "GRANT teclario_profesores TO CURRENT_USER", "42501"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.que);
        try {
            const auto filas = a.ejecutar(caso.sql);
            // Reached only when the server accepted the statement, which is right just for the
            // rows with an empty sqlstate. For those, filas() must show that nothing was read and
            // afectadas() that nothing was changed.
            EXPECT_STREQ(caso.sqlstate, "") << "allowed";
            EXPECT_EQ(filas.filas(), 0);
            EXPECT_EQ(filas.afectadas(), 0);
        } catch (const ErrorServidor& error) {
            EXPECT_EQ(error.sqlstate(), caso.sqlstate) << error.what();
        }
    }
    // Catches a change that slipped through any of the cases: a letter size of 99 or a lesson of
    // 20 would show up in the string.
    EXPECT_EQ(filasdebea(), antes);
}

// A teacher reads the learners of their own classes, and nobody else's.
TEST_F(Seguridad, UnProfesorLeeSusAlumnosPeroNoEscribeSusFilas) {
    auto p = aula->profesor();
    // The single attempt stored for Bea in SetUpTestSuite is visible, so the zeros for Ana below
    // can't come from a teacher who sees nothing at all.
    EXPECT_EQ(p.ejecutar("SELECT * FROM teclario.intentos WHERE rol = $1", {ParametroPg::texto(bea)}).filas(),
              1);
    // Ana has a learner's row and a class of her own from the fixture, so no rows in those tables
    // means that they are hidden, not absent.
    for (const char* tabla :
         {"alumnos", "preferencias", "progreso", "intentos", "teclas", "resultados", "clasealumnos"}) {
        SCOPED_TRACE(tabla);
        // The table name is joined into the text because a query parameter can stand for a value
        // but not for an identifier.
        EXPECT_EQ(p.ejecutar(std::string("SELECT * FROM teclario.") + tabla + " WHERE rol = $1",
                             {ParametroPg::texto(ana)})
                      .filas(),
                  0);
    }
    // Class 1A exists as well. Reading 1B first and then a count of 1 shows that the teacher's
    // view of clases holds their own class alone.
    EXPECT_EQ(p.ejecutar("SELECT nombre FROM teclario.clases").bytes(0, 0), "1B");
    EXPECT_EQ(p.ejecutar("SELECT count(*)::int FROM teclario.clases").entero(0, 0), 1);
    // The inner SELECT yields only 1B, so this tries to put Ana in the teacher's own class. Even
    // there a direct insert is refused.
    EXPECT_THROW(p.ejecutar("INSERT INTO teclario.clasealumnos SELECT id, $1 FROM teclario.clases",
                            {ParametroPg::texto(ana)}),
                 ErrorServidor);
    EXPECT_THROW(p.ejecutar("DELETE FROM teclario.intentos"), ErrorServidor);
    EXPECT_THROW(p.ejecutar("SELECT rolpassword FROM pg_authid"), ErrorServidor);
}

// The login window's way in: a name and password as typed.
TEST_F(Seguridad, ElAccesoLlevaSoloAAlumnos) {
    // Each of the three roles can log in and belongs to the learners' group, but breaks one
    // condition: jefe is a superuser, tutora is also a teacher, and suelto has no row in alumnos.
    // The cases below use their right passwords, so the refusal has to come from what the role is.
    aula->servidor.administrador().ejecutarguion(
        "CREATE ROLE teclario_alumno_jefe LOGIN SUPERUSER PASSWORD 'jefe' IN ROLE teclario_alumnos;"
        "INSERT INTO teclario.alumnos (rol, nombre) VALUES ('teclario_alumno_jefe', 'jefe');"
        "CREATE ROLE teclario_alumno_tutora LOGIN PASSWORD 'tutora' IN ROLE teclario_alumnos, "
        "teclario_profesores;"
        "INSERT INTO teclario.alumnos (rol, nombre) VALUES ('teclario_alumno_tutora', 'tutora');"
        "CREATE ROLE teclario_alumno_suelto LOGIN PASSWORD 'suelto' IN ROLE teclario_alumnos");
    const auto config = aula->servidor.configuracion();
    struct Caso {
        const char* nombre;
        const char* clave;
        EstadoEntrada esperado;
    };
    const Caso casos[] = {
        {"Ana", "clave-ana", EstadoEntrada::dentro},
        // Names and passwords fold as at home.
        {"ANA", "CLAVE-ANA", EstadoEntrada::dentro},
        {"ana", "clave-bea", EstadoEntrada::rechazado},
        {"nadie", "clave-ana", EstadoEntrada::rechazado},
        // The server's superuser and a teacher, with their right passwords: not learners' roles.
        {"postgres", "postgres-clave", EstadoEntrada::rechazado},
        {"profe", "profe-clave", EstadoEntrada::rechazado},
        // Roles in the learners' namespace that are more than learners, or have no learner's row.
        {"jefe", "jefe", EstadoEntrada::rechazado},
        {"tutora", "tutora", EstadoEntrada::rechazado},
        {"suelto", "suelto", EstadoEntrada::rechazado},
        // A name the server would cut to a role of 63 bytes.
        {"anaanaanaanaanaanaanaanaanaanaanaanaanaanaanaanaana", "x", EstadoEntrada::rechazado},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const auto entrada = entraralumno(config, caso.nombre, caso.clave);
        EXPECT_EQ(entrada.estado, caso.esperado) << entrada.mensaje;
        // A connection is handed over only on success, so a caller may rely on a null pointer in
        // the other outcomes.
        EXPECT_EQ(entrada.conexion != nullptr, caso.esperado == EstadoEntrada::dentro);
        if (caso.esperado == EstadoEntrada::rechazado) {
            // An unknown name, a wrong password and a role that isn't a learner's all give the
            // same words, so the message doesn't tell which it was.
            EXPECT_EQ(entrada.mensaje, "Usuario Incorrecto");
        }
    }
}

// Each configuration changes one thing from the working one: the server's name, the CA, or a CA
// file that doesn't exist. The name and password stay right throughout.
TEST_F(Seguridad, SoloTlsVerificadoHastaElServidor) {
    const auto config = aula->servidor.configuracion();
    auto otronombre = aula->servidor.configuracion("127.0.0.1");  // the certificate says localhost
    auto otraca = config;
    otraca.ca = aula->servidor.carpeta() + "/server.crt";  // not the CA that signed it
    auto sinca = config;
    sinca.ca = aula->servidor.carpeta() + "/falta.crt";
    for (const auto* c : {&otronombre, &otraca, &sinca}) {
        SCOPED_TRACE(c->servidor + " " + c->ca);
        const auto entrada = entraralumno(*c, "Ana", "clave-ana");
        // The outcome is fallido and not rechazado, since the trouble lies with the server and the
        // learner should not be told that the password is wrong.
        EXPECT_EQ(entrada.estado, EstadoEntrada::fallido);
        EXPECT_NE(entrada.mensaje.find(a1252("servidor del aula «" + c->servidor + "»")), std::string::npos)
            << entrada.mensaje;
    }
    // Plain text: the server has no line that lets it in.
    try {
        // The user and password are right, so only the lack of TLS can turn this connection away.
        // If the constructor returns, the next line reports the failure.
        ConexionPg(config, AccesoPg{.usuario = ana, .clave = "clave-ana", .seguro = false});
        ADD_FAILURE() << "a plain connection was let in";
    } catch (const ErrorServidor& error) {
        EXPECT_NE(std::string(error.what()).find("no encryption"), std::string::npos) << error.what();
    }
}

TEST_F(Seguridad, ServidorInalcanzableNombraElEquipo) {
    auto config = aula->servidor.configuracion();
    config.puerto = 1;  // nobody listens there
    const auto entrada = entraralumno(config, "Ana", "clave-ana");
    EXPECT_EQ(entrada.estado, EstadoEntrada::fallido);
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix. Whatever reason follows the port is left free.
    EXPECT_EQ(entrada.mensaje.rfind(
                  a1252("No se puede conectar con el servidor del aula «localhost» (puerto 1)"), 0),
              0u)
        << entrada.mensaje;
}

// A server that takes the password and then turns the learner away for its load (its connections,
// or the role's, all taken: 53300) is not saying the password is wrong.
TEST_F(Seguridad, ServidorSinSitioNoEsUnaClaveMala) {
    // Eva is made for this test alone, so the limit set on her role doesn't touch the other tests.
    const std::string eva = aula->alumno("Eva", "clave-eva", "1A");
    // A limit of 0 lets the role open no connection at all. PostgreSQL checks it after the
    // password, which is why the right password and a wrong one end differently below.
    aula->servidor.administrador().ejecutarguion("ALTER ROLE " + eva + " CONNECTION LIMIT 0");
    const auto config = aula->servidor.configuracion();
    const auto entrada = entraralumno(config, "Eva", "clave-eva");
    EXPECT_EQ(entrada.estado, EstadoEntrada::fallido);
    EXPECT_EQ(
        entrada.mensaje.rfind(a1252("No se puede conectar con el servidor del aula «localhost» (puerto " +
                                    std::to_string(config.puerto) + "): "),
                              0),
        0u)
        << entrada.mensaje;
    // The learner's message carries the server's own text but not its SQLSTATE, as the next check
    // shows.
    EXPECT_NE(entrada.mensaje.find("FATAL:  too many connections for role"), std::string::npos)
        << entrada.mensaje;
    EXPECT_EQ(entrada.mensaje.find("53300"), std::string::npos) << entrada.mensaje;
    // The wrong password is still rejected as such, although the role has no connections to spare:
    // it never gets as far as the limit.
    EXPECT_EQ(entraralumno(config, "Eva", "otra-clave").estado, EstadoEntrada::rechazado);
}

}  // namespace
