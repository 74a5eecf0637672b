#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <fstream>

#include "app/ventanas/panel.h"
#include "app/ventanas/principal.h"
#include "results/ventanas/estadisticas.h"
#include "results/ventanas/final.h"
#include "tests/comun/relojamano.h"
#include "ventanas/sesionventanas.h"

namespace {

using Final = SesionVentanas;

QString texto(EtiquetaFinal e) {
    return Form7->etiqueta(e)->text();
}

TEST_F(Final, tituloybotones) {
    EXPECT_FALSE(Form7->isVisible());
    EXPECT_EQ(Form7->windowTitle(), QStringLiteral("Lección finalizada"));
    EXPECT_EQ(Form7->size(), QSize(264, 325));
    EXPECT_EQ(Form7->geometry().center(), QApplication::primaryScreen()->geometry().center());
    EXPECT_EQ(Form7->Button2->text(), QStringLiteral("&Repetir lección"));
    EXPECT_EQ(Form7->Button2->geometry(), QRect(16, 304, 107, 17));
    EXPECT_EQ(Form7->Button1->text(), QStringLiteral("&Siguiente lección >>"));
    EXPECT_EQ(Form7->Button1->geometry(), QRect(136, 304, 115, 17));
    EXPECT_EQ(Form7->Label1->geometry(), QRect(80, 200, 161, 65));
}

// A short text typed through the main window to its end, then one of the two ways on.
TEST_F(Final, ejerciciotecleadohastaelfinal) {
    struct Caso {
        const char* nombre;
        const char* tecleado;
        const char* aciertos;
        const char* errores;
        const char* puntuacion;
        const char* veredicto;
        bool siguiente;
        float gpuntuacion;  // the fold of the score, once
        std::int32_t leccion;
    };
    const Caso casos[] = {
        {"passed", "ab ", "Aciertos : 3", "Errores : 0", "Puntuacion : 10",
         "Has superado la lección. Puedes pasar a la siguiente.", true, 5.0f, 2},
        {"failed", "xyz", "Aciertos : 0", "Errores : 3", "Puntuacion : 0",
         "No has superado la lección. Deberas repetirla para continuar.", false, 0.0f, 1},
    };
    const std::string ruta = carpeta.fichero("corto.txt");
    std::ofstream(ruta) << "ab";  // read as "ab ": every line ends in a space
    for (const Caso& c : casos) {
        Form6->Edit1->setText(QString::fromLatin1(c.nombre));
        Form6->Edit2->setText(QStringLiteral("clave"));
        Form6->Button2->click();
        ASSERT_EQ(sesion().estado.leccion, 1) << c.nombre;
        sesion().repetirtexto(ruta);
        QTest::keyClicks(Form1, QString::fromLatin1(c.tecleado));
        EXPECT_FALSE(Form7->isVisible()) << c.nombre;
        QTest::keyClick(Form1, Qt::Key_Return);  // the key after the last character ends it
        ASSERT_TRUE(Form7->isVisible()) << c.nombre;
        ESPERAR_QUE(texto(EtiquetaFinal::Label3) == QString::fromLatin1(c.aciertos));
        EXPECT_EQ(texto(EtiquetaFinal::Label4), QString::fromLatin1(c.errores)) << c.nombre;
        EXPECT_EQ(texto(EtiquetaFinal::Label5), QStringLiteral("Pulsaciones/Segundo : 0")) << c.nombre;
        EXPECT_EQ(texto(EtiquetaFinal::Label6), QString::fromLatin1(c.puntuacion)) << c.nombre;
        EXPECT_EQ(texto(EtiquetaFinal::Label2), QStringLiteral("1")) << c.nombre;
        EXPECT_EQ(Form7->Label1->toPlainText(), QString::fromUtf8(c.veredicto)) << c.nombre;
        EXPECT_EQ(Form7->Button1->isEnabled(), c.siguiente) << c.nombre;
        EXPECT_FALSE(Form5->Timer1.isActive()) << c.nombre;

        // More paints, and a refused close, fold nothing more in.
        for (int i = 0; i < 3; ++i) Form7->repaint();
        Form7->close();
        EXPECT_TRUE(Form7->isVisible()) << c.nombre;
        EXPECT_EQ(sesion().estado.gpuntuacion, c.gpuntuacion) << c.nombre;

        (c.siguiente ? Form7->Button1 : Form7->Button2)->click();
        EXPECT_FALSE(Form7->isVisible()) << c.nombre;
        const std::string usuario = c.nombre;
        EXPECT_EQ(leido(rutausuario(usuario), "leccion"), c.leccion) << c.nombre;
        EXPECT_EQ(leido(rutausuario(usuario), "puntuacion", true), c.gpuntuacion) << c.nombre;
        EXPECT_EQ(leido(rutaleccion(usuario, 1), "errores"), c.siguiente ? 0 : 3) << c.nombre;
        Form1->nuevousuario->trigger();
    }
}

// A fast typist is still typing when the window opens on the key after the last character: the
// keys that follow reach its focused button and must not press it, or the verdict is never seen.
class FinalTecleado : public Final {
  protected:
    void SetUp() override {
        Final::SetUp();
        sesion().teclasveredicto = TeclasVeredicto(reloj);
        entrar(QStringLiteral("ana"), QStringLiteral("clave"));
        std::ofstream(ruta) << "ab";
    }

    // The short text typed to its end, with "&Repetir lección" holding the keyboard.
    void terminar() {
        sesion().repetirtexto(ruta);
        Form1->darfoco();  // typing, the main window holds the keyboard
        ESPERAR_QUE(Form1->isActiveWindow());
        QTest::keyClicks(Form1, QStringLiteral("ab "));
        QTest::keyClick(Form1, Qt::Key_Space);  // the key after the last character
        ASSERT_TRUE(Form7->isVisible());
        ESPERAR_QUE(Form7->isActiveWindow());
        Form7->Button2->setFocus();
    }

    static void pulsar(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), tecla, modificadores);
    }

    RelojAMano reloj;
    const std::string ruta = carpeta.fichero("corto.txt");
};

TEST_F(FinalTecleado, lasteclasquesiguennosaltanelveredicto) {
    sesion().repetirtexto(ruta);
    QTest::keyClicks(Form1, QStringLiteral("ab "));
    QTest::keyClick(Form1, Qt::Key_Space);
    ESPERAR_QUE(Form7->isActiveWindow());
    EXPECT_EQ(QApplication::focusWidget(), Form7->Button2);  // as it opens
    reloj.ahora += 40;
    pulsar(Qt::Key_Space);
    pulsar(Qt::Key_Space);
    reloj.ahora += 450;
    pulsar(Qt::Key_Return);
    pulsar(Qt::Key_Tab);
    ASSERT_TRUE(Form7->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Form7->Button2);

    // A key held down since the exercise goes on repeating: its repeats press nothing either.
    reloj.ahora += 2000;
    QKeyEvent repeticion(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(QApplication::focusWidget(), &repeticion);
    EXPECT_TRUE(Form7->isVisible());

    pulsar(Qt::Key_Space);  // a new key, once the verdict has been seen
    EXPECT_FALSE(Form7->isVisible());
    EXPECT_EQ(leido(rutausuario("ana"), "leccion"), 1);  // "Repetir"
}

TEST_F(FinalTecleado, despuesfuncionanlasteclasdelosbotones) {
    struct Caso {
        const char* nombre;
        std::int64_t espera;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> teclas;
        std::int32_t leccion;  // stored by the button pressed: "Siguiente" goes one lesson on
    };
    const Caso casos[] = {
        {"an accelerator at once", 0, {{Qt::Key_S, Qt::AltModifier}}, 2},
        {"Tab, then Enter", 500, {{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}}, 3},
        {"Enter", 800, {{Qt::Key_Enter, Qt::NoModifier}}, 3},
        {"Space", 500, {{Qt::Key_Space, Qt::NoModifier}}, 3},
    };
    for (const Caso& c : casos) {
        terminar();
        reloj.ahora += c.espera;
        for (const auto& [tecla, modificadores] : c.teclas) pulsar(tecla, modificadores);
        ESPERAR_QUE(!Form7->isVisible());
        EXPECT_EQ(leido(rutausuario("ana"), "leccion"), c.leccion) << c.nombre;
    }
}

}  // namespace
