#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "app/ajustes.h"
#include "app/ventanas/acerca.h"
#include "app/ventanas/principal.h"
#include "results/ventanas/estadleccion.h"
#include "ventanas/abiertos.h"
#include "ventanas/pixeles.h"
#include "ventanas/sesionventanas.h"

namespace {

// The windows a learner operates as dialogs, reached with a learner signed in: the login window
// while switching users (closing it then only hides it), the lesson statistics and the about window.
struct Dialogo {
    const char* nombre;
    std::function<QWidget*()> abrir;
    std::function<std::vector<QWidget*>()> orden;  // as Tab visits them, from the first
};

const Dialogo dialogos[] = {
    {"Inicio de Sesión",
     [] {
         sesion().cambiarusuario();
         return Form6;
     },
     [] {
         return std::vector<QWidget*>{Form6->Edit1,   Form6->Edit2,        Form6->Button1,
                                      Form6->Button2, Form6->SpeedButton2, Form6->SpeedButton1,
                                      Form6->Label3};
     }},
    {"Estadísticas de la lección",
     [] {
         Form1->Globales1->trigger();
         return Form10;
     },
     [] {
         return std::vector<QWidget*>{Form10->SpeedButton1, Form10->SpeedButton2, Form10->SpeedButton3};
     }},
    {"Acerca de...",
     [] {
         Form1->acercade->trigger();
         return Form8;
     },
     [] {
         return std::vector<QWidget*>{Form8->Label1, Form8->Button1};
     }},
};

bool tecleable(const QWidget* ventana) {
    return ventana == Form1 || ventana == Form2;
}

class RecorridoTeclado : public SesionVentanas {
  protected:
    void SetUp() override {
        SesionVentanas::SetUp();
        entrar(QStringLiteral("ana"), QStringLiteral("clave"));
    }

    // Opened, and holding the keyboard.
    static QWidget* abierto(const Dialogo& d) {
        QWidget* ventana = d.abrir();
        ventana->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return ventana->isActiveWindow(); })) << d.nombre;
        return ventana;
    }

    static void pulsar(Qt::Key tecla) { QTest::keyClick(QApplication::focusWidget(), tecla); }
};

// Tab goes round the controls in the layout's order, and the one it reaches wears a focus mark.
TEST_F(RecorridoTeclado, eltabuladorsigueelordendelaventanayseve) {
    for (const Dialogo& d : dialogos) {
        abierto(d);
        const std::vector<QWidget*> orden = d.orden();
        orden.front()->setFocus(Qt::OtherFocusReason);
        for (std::size_t i = 1; i <= orden.size(); ++i) {
            QWidget* esperado = orden[i % orden.size()];
            const QImage sinfoco = vista(*esperado);
            pulsar(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), esperado) << d.nombre << ", Tab " << i;
            EXPECT_NE(vista(*esperado), sinfoco) << d.nombre << ", Tab " << i << ": no focus mark";
        }
    }
}

// Escape closes, and the keyboard goes back to where typing goes on: the main window, or the
// exercise window, which hands every key to it.
TEST_F(RecorridoTeclado, escapecierracomolacasillayeltecladovuelve) {
    for (const Dialogo& d : dialogos) {
        QWidget* ventana = abierto(d);
        pulsar(Qt::Key_Escape);
        EXPECT_FALSE(ventana->isVisible()) << d.nombre;
        EXPECT_TRUE(QTest::qWaitFor([] { return tecleable(QApplication::activeWindow()); })) << d.nombre;
    }
    EXPECT_EQ(sesion().estado.usuario, "ana");  // the login window closed while switching keeps the learner
}

// Enter presses the control that holds the keyboard; the about window opens with "Aceptar" holding it.
TEST_F(RecorridoTeclado, intropulsaelmandoquetieneelteclado) {
    struct Caso {
        const char* nombre;
        const Dialogo& dialogo;
        std::function<QWidget*()> mando;  // none: the one that holds the keyboard as the window opens
        std::function<bool()> hecho;
    };
    const auto leccion = [] { return Form10->etiqueta(EtiquetaLeccion::Label5)->text(); };
    const Caso casos[] = {
        {"Cerrar, while switching", dialogos[0], [] { return Form6->SpeedButton1; },
         [] { return !Form6->isVisible(); }},
        {"Siguiente lección -->", dialogos[1], [] { return Form10->SpeedButton1; },
         [=] { return leccion() == QStringLiteral("2"); }},
        {"Cerrar ventana", dialogos[1], [] { return Form10->SpeedButton3; },
         [] { return !Form10->isVisible(); }},
        {"Aceptar", dialogos[2], nullptr, [] { return !Form8->isVisible(); }},
    };
    for (const Caso& c : casos) {
        abierto(c.dialogo);
        if (c.mando) c.mando()->setFocus(Qt::TabFocusReason);
        pulsar(Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor(c.hecho)) << c.nombre;
        if (QWidget* w = QApplication::activeWindow(); w && w != Form1) w->close();
    }
}

// The author's link in the login and about windows.
const std::pair<const Dialogo*, std::function<QWidget*()>> enlaces[] = {
    {&dialogos[0], [] { return Form6->Label3; }},
    {&dialogos[2], [] { return Form8->Label1; }},
};

// The author's page, once only reached with the mouse.
TEST_F(RecorridoTeclado, losenlacesseabrenconelteclado) {
    for (const auto& [dialogo, enlace] : enlaces) {
        for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Space}) {
            Abiertos abiertos(QStringLiteral("https"));
            abierto(*dialogo);
            enlace()->setFocus(Qt::TabFocusReason);
            pulsar(tecla);
            EXPECT_EQ(abiertos.urls, QList<QUrl>{QUrl(QStringLiteral("https://" TECLARIO_WEB_AUTOR))})
                << dialogo->nombre << ", key " << tecla;
        }
    }
}

// The part of a control that no control above it hides: the about window's button covers the link's
// right end.
QRect avista(QWidget& control) {
    QRect r = control.geometry();
    const QObjectList& hermanos = control.parentWidget()->children();
    for (qsizetype i = hermanos.indexOf(&control) + 1; i < hermanos.size(); ++i)
        if (auto* w = qobject_cast<QWidget*>(hermanos[i]); w && w->isVisible() && w->geometry().intersects(r))
            r.setRight(w->x() - 1);
    return r;
}

// While the link holds the keyboard, a dotted frame in its white text colour surrounds the text on the
// black backdrop; once the keyboard leaves, the window shows the link as before it ever had it.
TEST_F(RecorridoTeclado, elenlaceconeltecladoseenmarcaenblanco) {
    for (const auto& [dialogo, enlace] : enlaces) {
        QWidget* ventana = abierto(*dialogo);
        QWidget& e = *enlace();
        const auto visto = [&] { return vista(*ventana).copy(avista(e)); };
        const QImage antes = visto();
        e.setFocus(Qt::TabFocusReason);
        const QImage con = visto();
        pulsar(Qt::Key_Tab);
        ASSERT_FALSE(e.hasFocus()) << dialogo->nombre;
        EXPECT_EQ(visto(), antes) << dialogo->nombre;

        QRect marco;
        std::vector<QPoint> cambiados;
        for (int y = 0; y < con.height(); ++y)
            for (int x = 0; x < con.width(); ++x)
                if (con.pixel(x, y) != antes.pixel(x, y)) {
                    cambiados.emplace_back(x, y);
                    marco |= QRect(x, y, 1, 1);
                }
        ASSERT_FALSE(marco.isEmpty()) << dialogo->nombre;
        int enelborde = 0;
        for (const QPoint& p : cambiados) {
            EXPECT_EQ(con.pixelColor(p), QColor(Qt::white)) << dialogo->nombre;
            EXPECT_TRUE(oscuro(antes.pixelColor(p))) << dialogo->nombre;
            enelborde += !marco.adjusted(1, 1, -1, -1).contains(p);
        }
        EXPECT_EQ(enelborde, static_cast<int>(cambiados.size())) << dialogo->nombre << ": not a frame";
        const int borde = 2 * (marco.width() + marco.height()) - 4;
        EXPECT_NEAR(static_cast<double>(cambiados.size()) / borde, 0.5, 0.05)
            << dialogo->nombre << ": not dotted";
        // The text's ink lies within the frame.
        const QRect dentro = marco.adjusted(1, 1, -1, -1);
        EXPECT_EQ(cuantos(antes, antes.rect(), [](QColor c) { return c.lightness() > 200; }),
                  cuantos(antes, dentro, [](QColor c) { return c.lightness() > 200; }))
            << dialogo->nombre;
        ventana->close();
    }
}

}  // namespace
