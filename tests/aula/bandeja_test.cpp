// Nothing lost when the server is not there: every finished exercise waits in the PC's outbox until
// the server has it, and arrives there exactly once, whatever stops when.
#include "aula/bandejasalida.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "aulaprueba.h"

namespace {

std::int32_t contar(const AulaPrueba& aula, const std::string& sql) {
    return aula.servidor.administrador().ejecutar(sql).entero(0, 0);
}

// A finished lesson whose every figure is `n`, so a row can be told whole from half.
Resultado<Escritura> terminar(Puesto& pc, std::int32_t n) {
    pc.estado.segundos = pc.estado.aciertos = pc.estado.errores = n;
    pc.estado.pulsaciones = pc.estado.puntuacion = float(n % 10);
    pc.cuenta.acierto('a');
    return pc.perfil.guardarresultado(1 + n % 20);
}

TEST(BandejaSalida, GuardaSoloParaSuDuenoYUnaVezPorId) {
    CarpetaTemporal carpeta;
    const std::string ruta = carpeta.fichero("datos/teclario/bandeja.sqlite3");
    const Pendiente a{
        std::string(16, 'a'), "teclario_alumno_ana", true, {3, 1700000000, 60, 500, 2, 8, 9.5, 2}, "x"};
    const Pendiente b{std::string(16, 'b'), "teclario_alumno_bea", false, {}, "y"};
    {
        BandejaSalida bandeja(ruta);
        bandeja.guardar(a);
        bandeja.guardar(a);
        bandeja.guardar(b);
    }
    struct stat st {};
    ASSERT_EQ(::stat(ruta.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    BandejaSalida otra(ruta);
    EXPECT_EQ(otra.de("teclario_alumno_ana"), std::vector<Pendiente>{a});
    otra.quitar(a.id);
    EXPECT_TRUE(otra.de("teclario_alumno_ana").empty());
    EXPECT_EQ(otra.de("teclario_alumno_bea"), std::vector<Pendiente>{b});
}

class Caidas : public ::testing::Test {
  protected:
    void SetUp() override { aula.alumno("Ana", "clave"); }
    AulaPrueba aula;
};

// The server stopped in the middle of a lesson: the result is kept here with one quiet line, and
// arrives with the next save once the server is back.
TEST_F(Caidas, ServidorCaidoAMitadDeLeccion) {
    Puesto pc(aula);
    ASSERT_EQ(pc.entrar("ana", "clave").estado, Acceso::dentro);
    aula.servidor.matar();
    const auto r = terminar(pc, 7);
    EXPECT_EQ(r.estado, Escritura::pendiente);
    EXPECT_EQ(r.mensaje, a1252(PerfilAula::textopendiente));
    EXPECT_TRUE(pc.cuenta.vacia());  // the figures went with the result
    aula.servidor.arrancar();
    EXPECT_EQ(terminar(pc, 8).estado, Escritura::escrita);
    EXPECT_EQ(contar(aula, "SELECT count(*)::int FROM teclario.intentos"), 2);
    EXPECT_EQ(contar(aula, "SELECT count(*)::int FROM teclario.intentos WHERE aciertos = 7 AND cifras <> ''"),
              1);
}

// Kept on one run of the program, sent at the next sign-in on this PC.
TEST_F(Caidas, LoPendienteLlegaAlEntrarDeNuevo) {
    CarpetaTemporal pc;
    {
        Puesto antes(aula, pc.ruta());
        ASSERT_EQ(antes.entrar("ana", "clave").estado, Acceso::dentro);
        aula.servidor.matar();
        EXPECT_EQ(terminar(antes, 5).estado, Escritura::pendiente);
        EXPECT_EQ(terminar(antes, 6).estado, Escritura::pendiente);
    }
    aula.servidor.arrancar();
    Puesto despues(aula, pc.ruta());
    ASSERT_EQ(despues.entrar("ana", "clave").estado, Acceso::dentro);
    EXPECT_EQ(contar(aula, "SELECT count(*)::int FROM teclario.intentos"), 2);
    EXPECT_TRUE(BandejaSalida(pc.ruta() + "/bandeja.sqlite3").de(*rolalumno("ana")).empty());
}

// The server killed while saves are under way: whichever saves it took before it died and whichever
// it did not, once it is back every result is there once.
TEST_F(Caidas, ServidorMatadoAlGuardar) {
    Puesto pc(aula);
    ASSERT_EQ(pc.entrar("ana", "clave").estado, Acceso::dentro);
    constexpr int guardados = 60;
    std::atomic<int> hechos = 0;
    std::thread asesino([&] {
        while (hechos < guardados / 3) std::this_thread::yield();
        aula.servidor.matar();
    });
    for (int n = 0; n < guardados; ++n) {
        EXPECT_NE(terminar(pc, n).estado, Escritura::fallida);
        ++hechos;
    }
    asesino.join();
    aula.servidor.arrancar();
    EXPECT_TRUE(pc.perfil.enviarpendientes());
    EXPECT_EQ(contar(aula, "SELECT count(DISTINCT aciertos)::int FROM teclario.intentos"), guardados);
    EXPECT_EQ(contar(aula, "SELECT count(*)::int FROM teclario.intentos"), guardados);
}

// One learner on two PCs at once (a forgotten session), each saving 300 times: all 600 are there.
TEST_F(Caidas, DosEquiposTrescientasVecesCadaUno) {
    constexpr int veces = 300;
    auto guardar = [&](int desde) {
        Puesto pc(aula);
        ASSERT_NE(pc.entrar("ana", "clave").estado, Acceso::rechazado);
        for (int n = desde; n < desde + veces; ++n) EXPECT_EQ(terminar(pc, n).estado, Escritura::escrita);
    };
    std::thread uno(guardar, 0), otro(guardar, veces);
    uno.join();
    otro.join();
    EXPECT_EQ(contar(aula, "SELECT count(DISTINCT aciertos)::int FROM teclario.intentos"), 2 * veces);
}

// A client killed at random moments while it saves (a fixed seed picks after how many saves): the
// server holds whole attempts only, and what the client had kept arrives later, once.
TEST_F(Caidas, ClienteMatadoAlGuardar) {
    CarpetaTemporal pc;
    std::mt19937 azar(20241215);
    std::uniform_int_distribution<int> tras(1, 25);
    for (int vez = 0; vez < 6; ++vez) {
        int tubo[2];
        ASSERT_EQ(::pipe(tubo), 0);
        const int desde = vez * 100000;
        const pid_t hijo = ::fork();
        if (hijo == 0) {
            ::close(tubo[0]);
            Puesto cliente(aula, pc.ruta());
            if (cliente.entrar("ana", "clave").estado == Acceso::rechazado) ::_exit(1);
            for (int n = desde;; ++n) {
                terminar(cliente, n);
                if (::write(tubo[1], "1", 1) != 1) ::_exit(1);
            }
        }
        ::close(tubo[1]);
        // Killed while it makes the save after the chosen one: anywhere in it.
        char byte;
        for (int n = tras(azar); n > 0; --n) ASSERT_EQ(::read(tubo[0], &byte, 1), 1);
        ::kill(hijo, SIGKILL);
        ::waitpid(hijo, nullptr, 0);
        ::close(tubo[0]);
    }
    const std::string enteros = "SELECT count(*)::int FROM teclario.intentos";
    EXPECT_EQ(contar(aula, enteros + " WHERE NOT (aciertos = errores AND aciertos = segundos AND"
                                     " pulsaciones = aciertos % 10 AND cifras <> '')"),
              0);
    Puesto despues(aula, pc.ruta());
    ASSERT_EQ(despues.entrar("ana", "clave").estado, Acceso::dentro);
    EXPECT_TRUE(BandejaSalida(pc.ruta() + "/bandeja.sqlite3").de(*rolalumno("ana")).empty());
    EXPECT_EQ(contar(aula, enteros),
              contar(aula, "SELECT count(DISTINCT aciertos)::int FROM teclario.intentos"));
}

}  // namespace
