// The weak keys on the windows: the tinted keyboard, the drill from "Lecciones", and the figures
// of an exercise left half typed.
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>

#include "app/ventanas/colorqt.h"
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
    const QColor tinte = colorqt(*colorbanda(Banda::desde20));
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

// One home-row key in each band: its tint as the core says, and its letter readable on it, a
// contrast of 4.5 at least between the grabbed pixels of the letter and of the key.
TEST_F(TeclasDebiles, cadabandasuletralegible) {
    struct Caso {
        char letra;
        std::uint32_t errores;  // of 100
        Banda banda;
    };
    const Caso casos[] = {{'a', 1, Banda::menos2},   {'s', 3, Banda::menos5},   {'d', 7, Banda::menos10},
                          {'f', 15, Banda::menos20}, {'g', 30, Banda::desde20}, {'h', 0, Banda::sindatos}};
    for (const Caso& c : casos)
        if (c.banda != Banda::sindatos) sesion().cuenta.sumar(std::uint8_t(c.letra), 100, c.errores);
    Form1->verteclasdebiles->trigger();
    QWidget* v = ventana();
    ASSERT_NE(v, nullptr);
    const QImage imagen = vista(*v);
    for (const Caso& c : casos) {
        const std::uint8_t vk = std::uint8_t(c.letra - 'a' + 'A');
        const QRect tecla = lugar(vk);
        const QColor fondo = imagen.pixelColor(tecla.right() - 6, tecla.bottom() - 6);
        if (const auto tinte = colorbanda(c.banda)) {
            EXPECT_EQ(fondo, colorqt(*tinte)) << c.letra;
        }
        const Rotulo& r = *std::find_if(rotulos().begin(), rotulos().end(), [&](const Rotulo& x) {
            return x.minuscula == std::string(1, c.letra);
        });
        double mejor = 1;
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 10; ++x)
                mejor = std::max(mejor, contraste(desdecolorqt(fondo),
                                                  desdecolorqt(imagen.pixelColor(r.posicion.left + 8 + x,
                                                                                 r.posicion.top + 8 + y))));
        EXPECT_GE(mejor, 4.5) << c.letra;
    }
}

// New figures while the window is open and in front: what it shows follows at once.
TEST_F(TeclasDebiles, nuevascifrassepintan) {
    sesion().cuenta.sumar('d', 100, 1);
    Form1->verteclasdebiles->trigger();
    QWidget* v = ventana();
    ASSERT_NE(v, nullptr);
    ESPERAR_QUE(v->isActiveWindow());
    const QPoint dentro = lugar('D').bottomRight() - QPoint(6, 6);
    // What the screen holds of the window, not a fresh drawing of it.
    const auto enpantalla = [&] { return v->screen()->grabWindow(v->winId()).toImage().pixelColor(dentro); };
    ESPERAR_QUE(enpantalla() == colorqt(*colorbanda(Banda::menos2)));
    sesion().cuenta.sumar('d', 100, 80);
    Form1->verteclasdebiles->trigger();
    ESPERAR_QUE(enpantalla() == colorqt(*colorbanda(Banda::desde20)));
}

// The hover text tells of the key under the pointer, near its corner too, and stands by it.
TEST_F(TeclasDebiles, laayudajuntoasutecla) {
    sesion().cuenta.sumar('d', 40, 20);
    Form1->verteclasdebiles->trigger();
    QWidget* v = ventana();
    ASSERT_NE(v, nullptr);
    const QRect d = lugar('D');
    for (const QPoint punto : {d.center(), d.topLeft() + QPoint(2, 2), d.bottomRight() - QPoint(2, 2)}) {
        const QPoint global = v->mapToGlobal(punto);
        QHelpEvent ayuda(QEvent::ToolTip, punto, global);
        QApplication::sendEvent(v, &ayuda);
        EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("Tecla «d»")))
            << punto.x() << "," << punto.y();
        QWidget* globo = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible()) globo = w;
        ASSERT_NE(globo, nullptr);
        const QPoint distancia = globo->geometry().topLeft() - global;
        EXPECT_LE(distancia.manhattanLength(), 40) << punto.x() << "," << punto.y();
        QToolTip::hideText();
    }
}

TEST_F(TeclasDebiles, cerrarconelbotonoescape) {
    struct Caso {
        const char* nombre;
        std::function<void(QWidget&)> cerrar;
    };
    const Caso casos[] = {
        {"Cerrar", [](QWidget& v) { static_cast<VentanaTeclasDebiles&>(v).Cerrar->click(); }},
        {"Escape", [](QWidget& v) { QTest::keyClick(&v, Qt::Key_Escape); }},
    };
    for (const Caso& c : casos) {
        Form1->verteclasdebiles->trigger();
        QWidget* v = ventana();
        ASSERT_NE(v, nullptr);
        ESPERAR_QUE(v->isActiveWindow());
        c.cerrar(*v);
        EXPECT_FALSE(v->isVisible()) << c.nombre;
    }
}

}  // namespace
