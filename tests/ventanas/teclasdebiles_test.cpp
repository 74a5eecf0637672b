// The weak keys on the windows: the tinted keyboard, the drill from "Lecciones", and the figures
// of an exercise left half typed.
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

#include "app/ventanas/panel.h"
#include "app/ventanas/principal.h"
#include "app/ventanas/textoqt.h"
#include "lessons/golpesteclas.h"
#include "lessons/practicadebil.h"
#include "lessons/ventanas/teclado.h"
#include "lessons/ventanas/teclasdebiles.h"
#include "profile/perfil.h"
#include "ventanas/pixeles.h"
#include "ventanas/sesionventanas.h"

namespace {

class TeclasDebiles : public SesionVentanas {
  protected:
    void SetUp() override {
        SesionVentanas::SetUp();
        entrar(QStringLiteral("ana"), QStringLiteral("clave"));
    }

    static void teclear(const char* texto) {
        for (const char* c = texto; *c; ++c) {
            const QString letra = QString(QLatin1Char(*c));
            QKeyEvent pulsacion(QEvent::KeyPress, Qt::Key_A + (*c - 'a'), Qt::NoModifier, letra);
            QKeyEvent liberacion(QEvent::KeyRelease, Qt::Key_A + (*c - 'a'), Qt::NoModifier, letra);
            QApplication::sendEvent(Form1, &pulsacion);
            QApplication::sendEvent(Form1, &liberacion);
        }
    }

    // The learner's figures as the profile file holds them.
    static CuentaTeclas guardadas() {
        ProfileStore almacen(rutaperfiles());
        SessionState estado;
        estado.usuario = "ana";
        return Perfil(almacen, estado).leerteclas().estado;
    }

    static QWidget* ventana() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowTitle() == QStringLiteral("Teclas débiles") && w->isVisible()) return w;
        return nullptr;
    }
};

QRect lugar(std::uint8_t vk) {
    const Rectangulo r = *rectangulotecla(vk);
    return QRect(r.left + 8, r.top + 8, r.right - r.left, r.bottom - r.top);  // inside the window's margin
}

// Lesson 1 ("asdfgf ...") half typed, one key wrong, then another lesson chosen: the figures stay.
TEST_F(TeclasDebiles, unejercicioabandonadoguardasuscifras) {
    sesion().explicacion.mostrarexplicacion(1);
    sesion().explicacion.Button3Click();
    teclear("asx");
    EXPECT_TRUE(guardadas().vacia());
    Form1->Leccin[1]->trigger();
    const CuentaTeclas c = guardadas();
    EXPECT_EQ(c.intentos('a'), 1u);
    EXPECT_EQ(c.intentos('s'), 1u);
    EXPECT_EQ(c.intentos('d'), 1u);
    EXPECT_EQ(c.errores('d'), 1u);
    EXPECT_EQ(c.veces('d', 'x'), 1u);
    EXPECT_EQ(c.totalerrores(), 1u);
}

// A key missed often shows the darkest tint, framed thick as one of the weakest, and tells its
// figures on hover; a key never typed keeps the picture's own colour.
TEST_F(TeclasDebiles, eltecladotenidoconleyendaymarca) {
    sesion().cuenta.sumar('d', 40, 20);
    sesion().cuenta.sumarconfusion('d', 'f', 20);
    const QImage antes = vista(*Form3);
    Form1->verteclasdebiles->trigger();
    QWidget* v = ventana();
    ASSERT_NE(v, nullptr);
    const QImage imagen = vista(*v);
    const QColor tinte = VentanaTeclasDebiles::colorde(Banda::desde20);
    const QRect d = lugar('D');
    const auto granate = [](QColor c) {
        return c.red() > 90 && c.red() < 170 && c.green() < 50 && c.blue() < 70;
    };
    EXPECT_GT(cuantos(imagen, d.adjusted(4, 4, -4, -4), granate), 40) << tinte.name().toStdString();
    EXPECT_GT(cuantos(imagen, QRect(d.left(), d.top(), d.width(), 2), oscuro),
              d.width() / 2);  // the thick frame
    EXPECT_EQ(cuantos(imagen, lugar('Z').adjusted(4, 4, -4, -4), granate), 0);
    EXPECT_EQ(guardadas().errores('d'), 20u);  // shown from the file, once stored

    QHelpEvent ayuda(QEvent::ToolTip, d.center(), v->mapToGlobal(d.center()));
    QApplication::sendEvent(v, &ayuda);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Tecla «d»: 40 veces, 20 errores (50 %)\n"
                                               "«f» pulsada en lugar de «d»: 20 veces"));
    EXPECT_EQ(vista(*Form3), antes);  // the guide's keyboard is left as it was

    // A key typed while it is in front goes on to the exercise.
    sesion().explicacion.mostrarexplicacion(1);
    sesion().explicacion.Button3Click();
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(v, &a);
    EXPECT_EQ(sesion().estado.aciertos, 1);
}

TEST_F(TeclasDebiles, lapracticaempiezacomounfichero) {
    for (const char* k : {"r", "t", "e", "o", "n"}) sesion().cuenta.sumar(std::uint8_t(*k), 50, 10);
    sesion().azarpractica = AzarSemilla(15);
    Form1->practicateclasdebiles->trigger();
    const std::int32_t largo = Form2->Memo1->longitud();
    EXPECT_GE(largo, std::int32_t(largominimo));
    EXPECT_LE(largo, std::int32_t(largomaximo));
    EXPECT_TRUE(sesion().estado.ficherocargado);
    EXPECT_TRUE(Form2->Memo1->isVisible());
}

TEST_F(TeclasDebiles, conpocosdatosofrecelaslecciones) {
    sesion().estado.leccion = 3;
    const Cuadro cuadro =
        responder(QStringLiteral("Practicar la lección"), [] { Form1->practicateclasdebiles->trigger(); });
    EXPECT_EQ(cuadro.texto, aqt(textopocosdatos()));
    EXPECT_EQ(cuadro.botones,
              QStringList({QStringLiteral("Practicar la lección"), QStringLiteral("Cerrar")}));
    EXPECT_FALSE(sesion().estado.ficherocargado);
    EXPECT_EQ(sesion().estado.leccion, 3);
}

}  // namespace
