// A learner's profile on the lab's server, through the same operations as the PC's own store.
#include "aula/perfilaula.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "aulaprueba.h"

namespace {

// GoogleTest builds a new fixture for each test, so each starts with its own aula and a single
// learner, Ana. The account is made with "Clave", and the tests sign in with other capitals on
// purpose. The PCs are locals of the test bodies and so go before the aula they refer to.
class PerfilAulaPrueba : public ::testing::Test {
  protected:
    void SetUp() override { aula.alumno("Ana", "Clave"); }
    AulaPrueba aula;
};

TEST_F(PerfilAulaPrueba, UnAlumnoNuevoEntraConLoDeUnPerfilNuevo) {
    Puesto pc(aula);
    const auto r = pc.entrar("ANA", "CLAVE");
    ASSERT_EQ(r.estado, Acceso::dentro) << r.mensaje;
    EXPECT_EQ(r.mensaje, "");
    // The name stays as it was typed at sign-in, not as the teacher registered it, though both
    // lead to the same account.
    EXPECT_EQ(pc.estado.usuario, "ANA");
    EXPECT_EQ(pc.estado.leccion, 1);
    EXPECT_EQ(pc.estado.colorpanel, rgb(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(pc.estado.colorfuente, rgb(0, 0, 0));
    EXPECT_EQ(pc.estado.colorbien, rgb(0, 0, 0xFF));
    EXPECT_EQ(pc.estado.colormal, rgb(0xFF, 0, 0));
    EXPECT_EQ(pc.estado.tamano, 12);
    EXPECT_EQ(pc.estado.dificultad, 2);
    EXPECT_EQ(pc.menu.sonidos, std::vector<std::int32_t>{1});
    EXPECT_EQ(pc.estado.gaciertos, 0);
    // The sound command stored the preferences, so the server holds them now.
    EXPECT_EQ(aula.servidor.administrador().ejecutar("SELECT tamano FROM teclario.preferencias").entero(0, 0),
              12);
}

TEST_F(PerfilAulaPrueba, LoGuardadoVuelveEnOtroEquipo) {
    {
        Puesto pc(aula);
        ASSERT_EQ(pc.entrar("ana", "clave").estado, Acceso::dentro);
        pc.estado.colorpanel = rgb(0x10, 0x20, 0xF0);
        pc.estado.tamano = 18;
        pc.estado.dificultad = 3;
        pc.estado.siguientetecla = true;
        pc.estado.formaerrores = true;
        pc.estado.dictado = true;
        // Only formaerrores is named in this call, yet the colour, the size, the difficulty and
        // the other two switches set above must also come back on the second PC.
        EXPECT_EQ(pc.perfil.guardaropcion(Opcion::formaerrores).estado, Escritura::escrita);
        pc.estado.leccion = 4;
        pc.estado.gaciertos = 900;
        pc.estado.gerrores = 12;
        pc.estado.gpulsaciones = 3.5f;
        pc.estado.gpuntuacion = 7.1f;
        EXPECT_EQ(pc.perfil.guardarprogreso().estado, Escritura::escrita);
        pc.estado.segundos = 60;
        pc.estado.aciertos = 534;
        pc.estado.errores = 2;
        pc.estado.pulsaciones = 9.0f;
        pc.estado.puntuacion = 9.9f;
        pc.cuenta.acierto('a');
        pc.cuenta.error('s', 'd');
        EXPECT_EQ(pc.perfil.guardarresultado(3).estado, Escritura::escrita);
        // Saving a result also hands over the keys counted so far and empties the count. Without
        // that, the guardarteclas below would send 'a' and 's' again, and the totals read at the
        // end would be 2 instead of 1.
        EXPECT_TRUE(pc.cuenta.vacia());
        pc.cuenta.acierto('k');
        EXPECT_EQ(pc.perfil.guardarteclas().estado, Escritura::escrita);
    }
    Puesto otro(aula);
    ASSERT_EQ(otro.entrar("Ana", "Clave").estado, Acceso::dentro);
    EXPECT_EQ(otro.estado.colorpanel, rgb(0x10, 0x20, 0xF0));
    EXPECT_EQ(otro.estado.tamano, 18);
    EXPECT_EQ(otro.estado.dificultad, 3);
    EXPECT_TRUE(otro.estado.siguientetecla);
    EXPECT_TRUE(otro.estado.formaerrores);
    EXPECT_TRUE(otro.estado.dictado);
    EXPECT_EQ(otro.estado.leccion, 4);
    EXPECT_EQ(otro.estado.gaciertos, 900);
    EXPECT_EQ(otro.estado.gpuntuacion, 7.1f);
    const auto intentos = otro.perfil.leerintentos();
    ASSERT_EQ(intentos.estado.size(), 1u);
    // The lesson is the 3 given to guardarresultado, not the current lesson 4, and the start is
    // the clock's instant less the 60 seconds of the attempt. The score was held as a float, so it
    // is compared with double(9.9f), which is not equal to 9.9; 9.0 is exact and needs no cast.
    EXPECT_EQ(intentos.estado[0], (Intento{3, 1700000000 - 60, 60, 534, 2, 9.0, double(9.9f), 3}));
    const auto cifras = otro.perfil.cifrasleccion("", 3);
    EXPECT_TRUE(cifras.hay);
    EXPECT_EQ(cifras.leidas, (std::vector<double>{534, 2, 9.0, double(9.9f)}));
    EXPECT_FALSE(otro.perfil.cifrasleccion("", 5).hay);
    // Lesson 0 stands for the overall figures stored by guardarprogreso, not for an attempt;
    // lesson 5, which has none, reports that there is nothing.
    EXPECT_EQ(otro.perfil.cifrasleccion("", 0).leidas, (std::vector<double>{900, 12, 3.5, double(7.1f)}));
    const auto teclas = otro.perfil.leerteclas().estado;
    EXPECT_EQ(teclas.intentos('a'), 1u);
    EXPECT_EQ(teclas.errores('s'), 1u);
    EXPECT_EQ(teclas.intentos('k'), 1u);
}

// Two PCs of one learner: a change made earlier by the clock does not replace a later one,
// whichever reaches the server first.
TEST_F(PerfilAulaPrueba, GanaElCambioMasReciente) {
    Puesto antes(aula), despues(aula);
    ASSERT_EQ(antes.entrar("ana", "clave").estado, Acceso::dentro);
    ASSERT_EQ(despues.entrar("ana", "clave").estado, Acceso::avisado);
    // The order tried is the one where the last arrival must lose: the 20 is saved first with a
    // clock 100 seconds ahead, then the 14 arrives with the earlier time and must leave the row
    // alone.
    despues.reloj.instante += 100;
    despues.estado.tamano = 20;
    despues.perfil.guardarpreferencias();
    antes.estado.tamano = 14;
    antes.perfil.guardarpreferencias();
    EXPECT_EQ(aula.servidor.administrador().ejecutar("SELECT tamano FROM teclario.preferencias").entero(0, 0),
              20);
}

TEST_F(PerfilAulaPrueba, AvisaDelPerfilAbiertoEnOtroEquipo) {
    // Held by pointer so that this PC can be ended in the middle of the test while segundo stays
    // open.
    auto primero = std::make_unique<Puesto>(aula);
    ASSERT_EQ(primero->entrar("ana", "clave").mensaje, "");
    Puesto segundo(aula);
    const auto r = segundo.entrar("ana", "clave");
    EXPECT_EQ(r.estado, Acceso::avisado);  // told, not refused
    EXPECT_EQ(segundo.estado.usuario, "ana");
    EXPECT_NE(r.mensaje.find(a1252("abierto también en otro equipo")), std::string::npos) << r.mensaje;
    // The first PC goes, and its lock once the server has ended its session: the next sign-in
    // is told nothing.
    primero.reset();
    auto admin = aula.servidor.administrador();
    // The loop ends only when the server holds no advisory lock at all, and segundo is still
    // signed in. A PC that was told of another one must therefore hold no such lock itself, or
    // this would wait forever; it also means that the notice follows the lock and not the number
    // of open sessions.
    while (admin.ejecutar("SELECT count(*)::int FROM pg_locks WHERE locktype = 'advisory'").entero(0, 0) > 0)
        ::usleep(1000);
    EXPECT_EQ(Puesto(aula).entrar("ana", "clave").mensaje, "");
}

TEST_F(PerfilAulaPrueba, CambiarLaContrasena) {
    Puesto pc(aula);
    ASSERT_EQ(pc.entrar("ana", "clave").estado, Acceso::dentro);
    // The current password is checked first, without regard to capitals: "otra" is refused and
    // changes nothing, while "CLAVE" is accepted for "Clave". The new one follows the same rule,
    // as the sign-in with "NUEVA" shows.
    EXPECT_EQ(pc.perfil.cambiarclave("otra", "Nueva").estado, CambioClave::rechazada);
    EXPECT_EQ(pc.perfil.cambiarclave("CLAVE", "Nueva").estado, CambioClave::cambiada);
    EXPECT_EQ(Puesto(aula).entrar("ana", "clave").estado, Acceso::rechazado);
    EXPECT_EQ(Puesto(aula).entrar("ana", "NUEVA").estado, Acceso::avisado);  // pc is still in
}

TEST_F(PerfilAulaPrueba, NombresYClavesConAcentos) {
    // The interface takes Windows-1252, hence a1252 around the literals. Folding must reach Í and
    // Ñ as well as the plain letters, both in the name and in the password, or this sign-in would
    // be refused.
    aula.alumno(a1252("Íñigo"), a1252("Contraseña"));
    Puesto pc(aula);
    const auto r = pc.entrar(a1252("ÍÑIGO"), a1252("CONTRASEÑA"));
    EXPECT_EQ(r.estado, Acceso::dentro) << r.mensaje;
}

TEST_F(PerfilAulaPrueba, LasCuentasLasCreaElProfesor) {
    Puesto pc(aula);
    const auto r = pc.perfil.crearperfil("Eva", "clave");
    EXPECT_EQ(r.estado, Alta::fallido);
    EXPECT_NE(r.mensaje.find("profesor"), std::string::npos);
    // SetUp creates only Ana, so a refusal here shows that crearperfil left no account behind,
    // beyond having reported a failure.
    EXPECT_EQ(pc.entrar("Eva", "clave").estado, Acceso::rechazado);
    // Nor does the login window's hint send a learner to "Nuevo usuario".
    EXPECT_EQ(pc.perfil.textoprimeravez().find("nuevo usuario"), std::string::npos);
    EXPECT_NE(pc.perfil.textoprimeravez().find("profesor"), std::string::npos);
}

}  // namespace
