// Several processes on one profile file: a copy of the program killed while it writes, and two
// copies writing at the same time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "profile/entornoperfil.h"
#include "profile/hijos.h"
#include "profile/rutas.h"

namespace {

using Transaccion = ProfileStore::Transaccion;

// A profile made with a connection that is closed again: SQLite connections must not cross a fork.
std::string perfilcerrado(const CarpetaTemporal& carpeta) {
    const std::string fichero = carpeta.fichero("perfiles.sqlite3");
    ProfileStore almacen(fichero);
    SessionState estado;
    EXPECT_EQ(Perfil(almacen, estado).crearperfil("ana", "clave").estado, Alta::creado);
    return fichero;
}

// The profile as write number 0 leaves it (every figure and the lesson 0), so that a copy killed
// before its first save commits leaves a profile that meets the check below.
std::string perfilnumerado(const CarpetaTemporal& carpeta) {
    const std::string fichero = perfilcerrado(carpeta);
    ProfileStore almacen(fichero);
    SessionState estado;
    estado.usuario = "ana";
    EXPECT_EQ(Perfil(almacen, estado).guardarprogreso().estado, Escritura::escrita);
    return fichero;
}

// Writes results and progress without end; every figure of one write carries the same number, so
// a reader can tell values that landed together. A byte on `hecho` after each write tells the
// parent one has landed.
[[noreturn]] void escribirsinfin(const std::string& fichero, std::uint32_t semilla, int hecho) {
    ProfileStore almacen(fichero);
    SessionState estado;
    estado.usuario = "ana";
    Perfil perfil(almacen, estado);
    for (std::int32_t i = std::int32_t(semilla % 1000) * 1000;; ++i) {
        estado.aciertos = estado.errores = estado.gaciertos = estado.gerrores = estado.leccion = i;
        estado.puntuacion = estado.pulsaciones = estado.gpuntuacion = estado.gpulsaciones = float(i);
        perfil.guardarresultado(1 + i % 20);
        perfil.guardarprogreso();
        if (::write(hecho, "x", 1) != 1) ::_exit(1);
    }
}

// The history rows of lesson n from its newest second, as "aciertos|puntuacion" joined by commas
// in figure order; "" when the lesson has none. The history keeps no order of insertion, and
// several writes may fall in one second.
std::string ultimasfilas(const std::string& fichero, std::int32_t n) {
    const std::string leccion = "leccion = " + std::to_string(n);
    return consultar(fichero,
                     "SELECT group_concat(fila) FROM (SELECT aciertos || '|' || puntuacion AS fila "
                     "FROM intentos WHERE " +
                         leccion +
                         " AND inicio = (SELECT max(inicio) FROM "
                         "intentos WHERE " +
                         leccion + ") ORDER BY aciertos)");
}

// Every lesson key holds its five values from one write, or none, and a history row of that same
// write is among the lesson's newest, or there is no row; so the user's progress holds its values.
void comprobarentero(const std::string& fichero) {
    ASSERT_EQ(consultar(fichero, "PRAGMA integrity_check"), "ok");
    ProfileStore almacen(fichero);
    Transaccion t(almacen, Transaccion::lectura);
    for (std::int32_t n = 1; n <= 20; ++n) {
        if (!almacen.OpenKey(rutaleccion("ana", n), false)) {
            EXPECT_EQ(ultimasfilas(fichero, n), "") << n;
            continue;
        }
        const std::int32_t i = almacen.ReadInteger("aciertos");
        EXPECT_THAT("," + ultimasfilas(fichero, n) + ",",
                    ::testing::HasSubstr("," + std::to_string(i) + "|" + std::to_string(i) + ".0,"))
            << n;
        EXPECT_EQ(almacen.ReadInteger("errores"), i) << n;
        EXPECT_EQ(almacen.ReadFloat("puntuacion"), double(float(i))) << n;
        EXPECT_EQ(almacen.ReadFloat("pulsaciones"), double(float(i))) << n;
        EXPECT_EQ(almacen.ReadInteger("leccion"), n);
        EXPECT_EQ(1 + i % 20, n);
    }
    ASSERT_TRUE(almacen.OpenKey(rutausuario("ana"), false));
    const std::int32_t i = almacen.ReadInteger("aciertos");
    EXPECT_EQ(almacen.ReadInteger("errores"), i);
    EXPECT_EQ(almacen.ReadInteger("leccion"), i);
    EXPECT_EQ(almacen.ReadFloat("puntuacion"), double(float(i)));
}

TEST(Procesos, unacopiamuertamientrasescribenodejanadaamedias) {
    CarpetaTemporal carpeta;
    const std::string fichero = perfilnumerado(carpeta);
    std::mt19937 azar(2024);
    std::uniform_int_distribution<int> espera_us(500, 40000);
    for (int vez = 0; vez < 60; ++vez) {
        const std::uint32_t semilla = azar();
        int hecho[2];
        ASSERT_EQ(::pipe(hecho), 0);
        const pid_t hijo = ::fork();
        if (hijo == 0) {
            ::close(hecho[0]);
            escribirsinfin(fichero, semilla, hecho[1]);
        }
        ::close(hecho[1]);
        // Every third copy is killed only after a write of its own has landed, however slow the
        // machine, so the checks below always meet lessons and history written by the children.
        char byte;
        if (vez % 3 == 0) {
            ASSERT_EQ(::read(hecho[0], &byte, 1), 1) << vez;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(espera_us(azar)));
        ::kill(hijo, SIGKILL);
        int estado = 0;
        ::waitpid(hijo, &estado, 0);
        ::close(hecho[0]);
        ASSERT_TRUE(WIFSIGNALED(estado)) << vez;
        comprobarentero(fichero);
        if (HasFailure()) return;
    }
    EXPECT_NE(consultar(fichero, "SELECT count(*) FROM claves"), "4");  // the children did write lessons
    EXPECT_NE(consultar(fichero, "SELECT count(*) FROM intentos"), "0");
}

// Child k keeps to its own ten lessons and shares lesson 21, the preferences and the progress with
// the other; every write is numbered k * 1000 + i.
constexpr int vueltas = 60;

std::string escribirjunto(const std::string& fichero, int k) {
    ProfileStore almacen(fichero);
    SessionState estado;
    Perfil perfil(almacen, estado);
    MenuPrueba menu(perfil, estado);
    std::string fallos;
    const auto anotar = [&](const std::string& mensaje) {
        if (!mensaje.empty()) fallos += mensaje + "\n";
    };
    const auto r = perfil.leerperfil("ana", "clave", menu);
    if (r.estado != Acceso::dentro) fallos += "sign-in: " + r.mensaje + "\n";
    for (int i = 0; i < vueltas; ++i) {
        const std::int32_t numero = k * 1000 + i;
        estado.tamano = estado.aciertos = estado.gaciertos = numero;
        anotar(perfil.guardarpreferencias().mensaje);
        anotar(perfil.guardarresultado(1 + k * 10 + i % 10).mensaje);
        anotar(perfil.guardarresultado(21).mensaje);
        anotar(perfil.guardarprogreso().mensaje);
    }
    return fallos;
}

TEST(Procesos, doscopiasalavezesperanturno) {
    CarpetaTemporal carpeta;
    const std::string fichero = perfilcerrado(carpeta);
    EXPECT_EQ(enhijos(2, [&](int k) { return escribirjunto(fichero, k); }), std::vector<std::string>(2, ""));

    ProfileStore almacen(fichero);
    Transaccion t(almacen, Transaccion::lectura);
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < 10; ++j) {
            ASSERT_TRUE(almacen.OpenKey(rutaleccion("ana", 1 + k * 10 + j), false));
            EXPECT_EQ(almacen.ReadInteger("aciertos"), k * 1000 + vueltas - 10 + j);
        }
    const auto ultimodealguno = [](std::int32_t valor) {
        return valor == vueltas - 1 || valor == 1000 + vueltas - 1;
    };
    ASSERT_TRUE(almacen.OpenKey(rutaleccion("ana", 21), false));
    EXPECT_TRUE(ultimodealguno(almacen.ReadInteger("aciertos")));
    ASSERT_TRUE(almacen.OpenKey(rutausuario("ana"), false));
    EXPECT_TRUE(ultimodealguno(almacen.ReadInteger("aciertos")));
    EXPECT_TRUE(ultimodealguno(almacen.ReadInteger("tama\xF1o")));
}

}  // namespace

// Ana's backups made without end, into `destino`.
[[noreturn]] void copiarsinfin(const std::string& fichero, const std::string& destino) {
    ProfileStore almacen(fichero);
    SessionState estado;
    estado.usuario = "ana";
    Perfil perfil(almacen, estado);
    for (;;) perfil.copiarseguridad(destino);
}

// A backup killed at any moment leaves nothing of another learner outside the profile folder, and the
// backup made before stays whole; what the killed ones left is removed at the next start.
TEST(Procesos, unacopiamuertanodejanadadeotros) {
    CarpetaTemporal carpeta, fuera;
    const std::string fichero = perfilcerrado(carpeta);
    {
        ProfileStore almacen(fichero);
        SessionState estado;
        ASSERT_EQ(Perfil(almacen, estado).crearperfil("Luisa", "secreta").estado, Alta::creado);
    }
    // Enough history that a backup takes a while.
    modificar(
        fichero,
        "WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < 4000) INSERT INTO intentos "
        "SELECT (SELECT id FROM claves WHERE plegado = CAST('ana' AS BLOB)), 1 + k % 20, 1772409600 - 60 * "
        "k, "
        "50, 200, 3, 4.0, 7.5, 2, NULL FROM n");
    const std::string hash =
        consultar(fichero,
                  "SELECT datos FROM valores JOIN claves ON clave = id WHERE claves.plegado = "
                  "CAST('luisa' AS BLOB) AND valores.plegado = CAST('clave' AS BLOB)");
    ASSERT_FALSE(hash.empty());
    const std::string copia = fuera.fichero("copia.sqlite3");
    {
        ProfileStore almacen(fichero);
        SessionState estado;
        estado.usuario = "ana";
        ASSERT_EQ(Perfil(almacen, estado).copiarseguridad(copia).estado, Escritura::escrita);
    }
    std::mt19937 azar(27);
    std::uniform_int_distribution<int> espera_us(0, 60000);
    for (int vez = 0; vez < 20; ++vez) {
        const pid_t hijo = ::fork();
        if (hijo == 0) copiarsinfin(fichero, copia);
        std::this_thread::sleep_for(std::chrono::microseconds(espera_us(azar)));
        ::kill(hijo, SIGKILL);
        int estado = 0;
        ::waitpid(hijo, &estado, 0);
        ASSERT_TRUE(WIFSIGNALED(estado)) << vez;
        for (const auto& [nombre, _] : foto(fuera.ruta())) {
            const std::string bytes = contenido(fuera.ruta() + nombre);
            EXPECT_EQ(bytes.find("uisa"), std::string::npos) << vez << nombre;
            EXPECT_EQ(bytes.find(hash), std::string::npos) << vez << nombre;
        }
        EXPECT_EQ(consultar(copia, "PRAGMA integrity_check"), "ok") << vez;
        if (HasFailure()) return;
    }

    ProfileStore almacen(fichero);
    SessionState estado;
    Perfil perfil(almacen, estado);
    MenuPrueba menu(perfil, estado);
    ASSERT_EQ(perfil.leerperfil("ana", "clave", menu).estado, Acceso::dentro);
    std::vector<std::string> quedan;
    for (const auto& [nombre, _] : foto(fuera.ruta())) quedan.push_back(nombre);
    EXPECT_EQ(quedan, std::vector<std::string>{"/copia.sqlite3"});
    for (const auto& [nombre, _] : foto(carpeta.ruta()))
        EXPECT_FALSE(nombre.starts_with("/escribiendo-")) << nombre;
}

TEST(Procesos, doscopiasestrenanelfichero) {
    CarpetaTemporal carpeta;
    const std::string fichero = carpeta.fichero("teclario/perfiles.sqlite3");
    const auto crear = [&](int k) {
        ProfileStore almacen(fichero);
        SessionState estado;
        return Perfil(almacen, estado).crearperfil("copia" + std::to_string(k), "clave").mensaje;
    };
    EXPECT_EQ(enhijos(2, crear), std::vector<std::string>(2, ""));
    EXPECT_EQ(consultar(fichero, "SELECT count(*) FROM claves"), "5");  // product key and two users
}
