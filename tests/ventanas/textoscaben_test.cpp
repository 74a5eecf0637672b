// Every text of every window, in each state that changes it and with the longest figures, fits
// inside its control and lies clear of its neighbours, with the fonts the set-up installs.
#include <QAction>
#include <QDebug>
#include <QScreen>

#include "app/ventanas/acerca.h"
#include "app/ventanas/principal.h"
#include "lessons/ventanas/teclado.h"
#include "lessons/ventanas/teclasdebiles.h"
#include "profile/ventanas/inicio.h"
#include "results/ventanas/estadisticas.h"
#include "results/ventanas/estadleccion.h"
#include "results/ventanas/final.h"
#include "results/ventanas/progreso.h"
#include "ventanas/sesionventanas.h"
#include "ventanas/textosvistos.h"

namespace {

// The framed boxes the results windows' background pictures draw, inside their line: a text that
// starts in one stays in it.
QList<QRect> marcos(const QWidget& ventana) {
    if (&ventana == Form5) return {{64, 68, 168, 84}, {64, 172, 168, 86}};
    if (&ventana == Form7) return {{72, 74, 180, 84}, {72, 184, 180, 92}};
    if (&ventana == Form10) return {{72, 74, 180, 84}, {72, 184, 180, 88}};
    return {};
}

class TextosCaben : public SesionVentanas {
  protected:
    // The window's texts as they stand, after the paint that fills some of them.
    static void comprobar(QWidget& ventana, const QString& estado) {
        ventana.repaint();
        QApplication::processEvents();
        QStringList problemas = problemasdetexto(ventana);
        for (const TextoVisto& t : textosvistos(ventana))
            for (const QRect& marco : marcos(ventana))
                if (marco.contains(t.sitio.topLeft()) && !marco.contains(t.sitio))
                    problemas << QStringLiteral("\"%1\" sale de su marco").arg(t.texto);
        EXPECT_TRUE(problemas.isEmpty())
            << estado.toStdString() << ":\n  " << problemas.join(QStringLiteral("\n  ")).toStdString();
    }

    // The longest figures a window shows: four digits of hits and errors, four characters of
    // keys per second and of a score below the pass mark, lesson 20.
    void cifraslargas() {
        SessionState& e = sesion().estado;
        e.aciertos = e.gaciertos = 9999;
        e.errores = e.gerrores = 9999;
        e.pulsaciones = 9999.0f;
        e.gpulsaciones = 9.99f;
        e.puntuacion = e.gpuntuacion = 4.99f;
        e.leccion = 20;
    }

    // A lesson's result with four-digit figures, and the learner's totals, as the profile holds them.
    void guardarcifraslargas() {
        ProfileStore almacen(rutaperfiles());
        for (const std::string& ruta : {rutaleccion("ana", 1), rutausuario("ana")}) {
            ASSERT_TRUE(almacen.OpenKey(ruta, true));
            almacen.WriteInteger("aciertos", 9999);
            almacen.WriteInteger("errores", 9999);
            almacen.WriteFloat("pulsaciones", 9.99f);
            almacen.WriteFloat("puntuacion", 4.99f);
            almacen.CloseKey();
        }
    }
};

TEST_F(TextosCaben, alempezar) {
    comprobar(*Form6, QStringLiteral("login, nobody signed in"));
    comprobar(*Form2, QStringLiteral("exercise window, title picture"));
    comprobar(*Form3, QStringLiteral("keyboard, small letters"));
    comprobar(*Form5, QStringLiteral("statistics, zeros"));
    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, 50, 50, 0);
    QApplication::sendEvent(Form1, &shift);
    comprobar(*Form3, QStringLiteral("keyboard, capitals"));
    Form8->show();
    comprobar(*Form8, QStringLiteral("about"));
}

TEST_F(TextosCaben, sesionyestadisticas) {
    entrar(QStringLiteral("ana"), QStringLiteral("clave"));
    Form1->cambiar->trigger();
    comprobar(*Form6, QStringLiteral("login, switching user"));
    cifraslargas();
    sesion().estadisticas.actualizarestadisticas();
    comprobar(*Form5, QStringLiteral("statistics, longest figures"));
    sesion().estadisticas.borraractuales();
    comprobar(*Form5, QStringLiteral("statistics, game"));
}

TEST_F(TextosCaben, leccionfinalizada) {
    entrar(QStringLiteral("ana"), QStringLiteral("clave"));
    // Failed first: its verdict is the longer, and the passed one must show well after it.
    for (const float puntuacion : {4.99f, 10.0f}) {
        cifraslargas();
        sesion().estado.puntuacion = puntuacion;
        sesion().fin.mostrar();
        comprobar(*Form7, QStringLiteral("lesson finished, score %1").arg(puntuacion));
    }
}

TEST_F(TextosCaben, estadisticasdelaleccion) {
    entrar(QStringLiteral("ana"), QStringLiteral("clave"));
    guardarcifraslargas();
    for (const std::int32_t n : {0, 1, 2, 20, 21}) {
        ASSERT_NE(sesion().estadleccion.mostrarleccion(n).estado, CifrasLeccion::fallida);
        comprobar(*Form10, QStringLiteral("lesson statistics, lesson %1").arg(n));
    }
}

TEST_F(TextosCaben, paginasdeexplicacion) {
    entrar(QStringLiteral("ana"), QStringLiteral("clave"));
    for (std::int32_t n = 1; n <= 20; ++n) {
        sesion().estado.leccion = n;
        sesion().explicacion.mostrarexplicacion(n);
        for (std::int32_t pagina = -1; pagina != sesion().explicacion.pagina();) {
            pagina = sesion().explicacion.pagina();
            comprobar(*Form2, QStringLiteral("lesson %1, page %2").arg(n).arg(pagina));
            sesion().explicacion.Button4Click();
        }
    }
}

TEST_F(TextosCaben, juego) {
    sesion().juego.entrarjuego();
    comprobar(*Form2, QStringLiteral("game, instructions"));
    Form2->juegoqt->Button1->click();
    Form2->juegoqt->ponerpuntuacion("9999");
    comprobar(*Form2, QStringLiteral("game running"));
    sesion().juego.finjuego();
    comprobar(*Form2, QStringLiteral("game over"));
}

TEST_F(TextosCaben, ventanasnuevas) {
    entrar(QStringLiteral("ana"), QStringLiteral("clave"));
    Form1->Progreso1->trigger();
    ASSERT_NE(Form11, nullptr);
    comprobar(*Form11, QStringLiteral("progress"));
}

}  // namespace
