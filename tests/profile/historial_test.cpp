// The history of attempts beside the registry-shaped tree: one row per finished exercise, written in
// the same transaction as the lesson's result.
#include <gtest/gtest.h>

#include "profile/entornoperfil.h"
#include "profile/esquema.h"
#include "profile/rutas.h"
#include "tests/comun/relojfijo.h"

namespace {

constexpr std::int64_t ahora = 1772409600;  // 2 March 2026, 00:00 UTC

std::int32_t aciertosdeleccion(EntornoPerfil& e, std::int32_t n) {
    ProfileStore::Transaccion t(e.almacen, ProfileStore::Transaccion::lectura);
    EXPECT_TRUE(e.almacen.OpenKey(rutaleccion("ana", n), false));
    return e.almacen.ReadInteger("aciertos");
}

// Ana signed in, on a clock the test holds, with a finished exercise's figures in the state.
struct EntornoHistorial : EntornoPerfil {
    RelojFijo reloj;
    EntornoHistorial() {
        reloj.instante = ahora;
        perfil.usarreloj(reloj);
        perfil.crearperfil("ana", "clave");
        perfil.leerperfil("ana", "clave", menu);
    }
    void terminar(std::int32_t segundos, std::int32_t aciertos, float puntuacion) {
        estado.segundos = segundos;
        estado.aciertos = aciertos;
        estado.errores = aciertos / 10;
        estado.pulsaciones = 3.0f;
        estado.puntuacion = puntuacion;
    }
    std::vector<Intento> intentos() {
        const auto r = perfil.leerintentos();
        EXPECT_EQ(r.mensaje, "");
        return r.estado;
    }
};

TEST(Historial, unresultadollevasufila) {
    EntornoHistorial e;
    e.estado.dificultad = 2;
    e.terminar(90, 120, 7.5f);
    ASSERT_EQ(e.perfil.guardarresultado(13).estado, Escritura::escrita);
    e.reloj.instante += 600;
    e.terminar(30, 40, 2.5f);
    ASSERT_EQ(e.perfil.guardarresultado(13).estado, Escritura::escrita);

    const std::vector<Intento> esperados = {{13, ahora - 90, 90, 120, 12, 3.0, 7.5, 2},
                                            {13, ahora + 600 - 30, 30, 40, 4, 3.0, 2.5, 2}};
    EXPECT_EQ(e.intentos(), esperados);
}

// Histories made before keep working once the program opens them: one made as a table with an
// index by user and start, and one keyed by its columns but without the attempts' figures. Each
// gains the column for the figures, and its rows stay.
TEST(Historial, unhistorialdeantessigueservido) {
    const std::string columnas =
        "usuario INTEGER NOT NULL REFERENCES claves(id) ON DELETE CASCADE, leccion INTEGER NOT NULL, inicio "
        "INTEGER NOT NULL, segundos INTEGER NOT NULL, aciertos INTEGER NOT NULL, errores INTEGER NOT NULL, "
        "pulsaciones REAL NOT NULL, puntuacion REAL NOT NULL, dificultad INTEGER NOT NULL";
    const struct {
        const char* nombre;
        std::string tabla;
    } formas[] = {
        {"table and index", "CREATE TABLE intentos (" + columnas +
                                "); CREATE INDEX intentos_usuario ON intentos (usuario, inicio)"},
        {"keyed by its columns",
         "CREATE TABLE intentos (" + columnas +
             ", PRIMARY KEY (usuario, inicio, leccion, segundos, aciertos, errores, pulsaciones, puntuacion, "
             "dificultad)) WITHOUT ROWID"},
    };
    for (const auto& f : formas) {
        EntornoHistorial antes;
        antes.terminar(30, 40, 2.5f);
        ASSERT_EQ(antes.perfil.guardarresultado(1).estado, Escritura::escrita) << f.nombre;
        modificar(antes.fichero,
                  "CREATE TEMP TABLE viejos AS SELECT * FROM intentos; DROP TABLE intentos; " + f.tabla +
                      "; INSERT INTO intentos SELECT usuario, leccion, inicio, segundos, aciertos, "
                      "errores, pulsaciones, puntuacion, dificultad FROM viejos");

        // The program opens the file afresh, as after an update.
        ProfileStore almacen{antes.fichero};
        CuentaTeclas cuenta;
        Perfil perfil{almacen, antes.estado, &cuenta};
        MenuPrueba menu{perfil, antes.estado};
        perfil.usarreloj(antes.reloj);
        ASSERT_EQ(perfil.leerperfil("ana", "clave", menu).mensaje, "") << f.nombre;
        antes.reloj.instante += 100;
        antes.terminar(90, 120, 7.5f);
        cuenta.error('t', 'r');
        ASSERT_EQ(perfil.guardarresultado(2).estado, Escritura::escrita) << f.nombre;
        antes.reloj.instante += 100;
        antes.terminar(60, 50, 6.0f);
        ASSERT_EQ(perfil.guardarintento().estado, Escritura::escrita) << f.nombre;

        const std::vector<Intento> esperados = {{1, ahora - 30, 30, 40, 4, 3.0, 2.5, 2},
                                                {2, ahora + 100 - 90, 90, 120, 12, 3.0, 7.5, 2},
                                                {0, ahora + 200 - 60, 60, 50, 5, 3.0, 6.0, 2}};
        EXPECT_EQ(perfil.leerintentos().estado, esperados) << f.nombre;
        EXPECT_EQ(perfil.leerteclas().estado.veces('t', 'r'), 1u) << f.nombre;
    }
}

// Two exercises alike in every figure, down to their start, are one attempt.
TEST(Historial, dosintentosigualessonuno) {
    EntornoHistorial e;
    e.terminar(60, 50, 6.0f);
    ASSERT_EQ(e.perfil.guardarintento().estado, Escritura::escrita);
    ASSERT_EQ(e.perfil.guardarintento().estado, Escritura::escrita);
    EXPECT_EQ(e.intentos().size(), 1u);
}

// The second of two results alike gets no row of its own, so its per-key figures go to the tables
// beside the attempts: none is lost.
TEST(Historial, dosresultadosigualescuentanlasteclasdeambos) {
    EntornoHistorial e;
    CuentaTeclas cuenta;
    Perfil perfil{e.almacen, e.estado, &cuenta};
    perfil.usarreloj(e.reloj);
    e.terminar(60, 50, 6.0f);
    for (int vez = 0; vez < 2; ++vez) {
        cuenta.error('t', 'r');
        ASSERT_EQ(perfil.guardarresultado(3).estado, Escritura::escrita);
    }
    EXPECT_EQ(e.intentos().size(), 1u);
    EXPECT_EQ(perfil.leerteclas().estado.veces('t', 'r'), 2u);
}

TEST(Historial, unficherodetextoguardasufilaysinresultado) {
    EntornoHistorial e;
    e.terminar(60, 50, 6.0f);
    ASSERT_EQ(e.perfil.guardarintento().estado, Escritura::escrita);
    ASSERT_EQ(e.intentos().size(), 1u);
    EXPECT_EQ(e.intentos()[0].leccion, 0);
    EXPECT_EQ(consultar(e.fichero, "SELECT count(*) FROM claves WHERE plegado = CAST('leccion0' AS BLOB)"),
              "0");
}

TEST(Historial, sinnadieenlacuentanoseguardanada) {
    EntornoPerfil e;
    e.perfil.crearperfil("ana", "clave");
    EXPECT_EQ(e.perfil.guardarintento().estado, Escritura::ninguna);
    EXPECT_EQ(e.perfil.leerintentos().estado, std::vector<Intento>{});
    EXPECT_EQ(consultar(e.fichero, "SELECT count(*) FROM intentos"), "0");
}

TEST(Historial, cadausuarioleesuspropiosintentos) {
    EntornoHistorial e;
    e.perfil.crearperfil("luis", "clave");
    e.terminar(10, 10, 5.0f);
    e.perfil.guardarresultado(1);
    e.estado.usuario = "LUIS";
    e.perfil.guardarresultado(2);
    e.perfil.guardarintento();
    EXPECT_EQ(e.intentos().size(), 2u);
    e.estado.usuario = "ana";
    ASSERT_EQ(e.intentos().size(), 1u);
    EXPECT_EQ(e.intentos()[0].leccion, 1);
}

// A row that cannot be written takes its result with it: both land in one transaction.
TEST(Historial, unafilaquefallanodejaelresultado) {
    EntornoHistorial e;
    e.terminar(10, 10, 5.0f);
    ASSERT_EQ(e.perfil.guardarresultado(4).estado, Escritura::escrita);
    modificar(e.fichero,
              "CREATE TRIGGER sinfilas BEFORE INSERT ON intentos BEGIN SELECT RAISE(ABORT, 'no'); END");
    e.terminar(20, 99, 9.0f);
    EXPECT_EQ(e.perfil.guardarresultado(4).estado, Escritura::fallida);
    EXPECT_EQ(aciertosdeleccion(e, 4), 10);
    EXPECT_EQ(e.intentos().size(), 1u);
}

// Rows and figures with values that no copy of the program wrote are left out of what is read, and
// counted; every other row is read as stored.
TEST(Historial, unafilaimposiblenoseleeysecuenta) {
    EntornoHistorial e;
    e.terminar(10, 10, 5.0f);
    ASSERT_EQ(e.perfil.guardarresultado(4).estado, Escritura::escrita);
    const std::vector<Intento> buenos = e.intentos();
    const std::string fila =
        "INSERT INTO intentos SELECT usuario, leccion, inicio + 1, segundos, aciertos, errores, "
        "pulsaciones, puntuacion, dificultad, cifras FROM intentos WHERE inicio = " +
        std::to_string(buenos[0].inicio) + "; UPDATE intentos SET ";
    const std::string ultima = " WHERE inicio = " + std::to_string(buenos[0].inicio + 1);
    const char* cambios[] = {
        "inicio = 9223372036854775807",
        "inicio = 'xyz'",
        "inicio = 1000",
        "segundos = -1",
        "aciertos = 9223372036854775808",
        "errores = 2147483648",
        "pulsaciones = 1e999",
        "puntuacion = -0.5",
        "puntuacion = 10.01",
        "leccion = 21",
        "dificultad = 1.5",
    };
    for (const char* cambio : cambios) {
        modificar(e.fichero, fila + cambio + ultima);
        const auto r = e.perfil.leerintentos();
        EXPECT_EQ(r.estado, buenos) << cambio;
        EXPECT_EQ(e.almacen.omitidas(), 1u) << cambio;
        modificar(e.fichero, "DELETE FROM intentos WHERE inicio <> " + std::to_string(buenos[0].inicio));
    }

    modificar(
        e.fichero,
        std::string(tablasteclas) +
            ";INSERT INTO teclas VALUES ((SELECT id FROM claves WHERE plegado = CAST('ana' AS BLOB)), 97, "
            "10, 2), "
            "((SELECT id FROM claves WHERE plegado = CAST('ana' AS BLOB)), 98, 9223372036854775807, 0), "
            "((SELECT id FROM claves WHERE plegado = CAST('ana' AS BLOB)), 99, 1, 2);"
            "INSERT INTO confusiones VALUES ((SELECT id FROM claves WHERE plegado = CAST('ana' AS BLOB)), "
            "97, 115, "
            "2), ((SELECT id FROM claves WHERE plegado = CAST('ana' AS BLOB)), 97, 256, 1);"
            "UPDATE intentos SET cifras = X'0161FFFFFFFF0F01016162FF'");
    const CuentaTeclas teclas = e.perfil.leerteclas().estado;
    EXPECT_EQ(teclas.intentos('a'), 10u);
    EXPECT_EQ(teclas.intentos('b'), 0u);
    EXPECT_EQ(teclas.intentos('c'), 0u);
    EXPECT_EQ(teclas.veces('a', 's'), 2u);
    EXPECT_EQ(e.almacen.omitidas(), 4u);  // two keys, a pair and the packet
}

// A file this program marked before the history existed gains it when opened; an unmarked one keeps
// its two tables and stores its results as before, without rows.
TEST(Historial, losficherosdeantes) {
    struct Caso {
        const char* nombre;
        const char* cambio;
        std::size_t filas;
    };
    const Caso casos[] = {
        {"marked, without the history", "DROP TABLE intentos", 1},
        {"unmarked", "PRAGMA application_id = 0; DROP INDEX claves_raiz; DROP TABLE intentos", 0},
    };
    for (const auto& c : casos) {
        CarpetaTemporal carpeta;
        const std::string fichero = carpeta.fichero("perfiles.sqlite3");
        poner(fichero, ficherosano());
        modificar(fichero, c.cambio);
        EXPECT_EQ(intentar(fichero), "dentro") << c.nombre;
        ProfileStore almacen(fichero);
        SessionState estado;
        estado.usuario = "ana";
        EXPECT_EQ(Perfil(almacen, estado).leerintentos().estado.size(), c.filas) << c.nombre;
    }
}

}  // namespace
