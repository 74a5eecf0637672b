#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <fstream>

#include "app/ventanas/panel.h"
#include "app/ventanas/principal.h"
#include "lessons/ventanas/capaguia.h"
#include "lessons/ventanas/dedos.h"
#include "lessons/ventanas/teclado.h"
#include "profile/ventanas/inicio.h"
#include "results/ventanas/estadisticas.h"
#include "ventanas/entornoventanas.h"

namespace {

using Teclas = EntornoVentanas;

TEST_F(Teclas, unateclaenlaventanadeestadisticasseoyeysejuzgaunavez) {
    empezar("ab");
    sesion().sonidos.Desactivar1Click();  // the click, for every key
    QSignalSpy sonidos(&Form1->reproductor, &ReproductorQt::pedido);
    QTest::keyClick(Form5, Qt::Key_A, Qt::NoModifier);
    EXPECT_EQ(sesion().estado.aciertos, 1);
    EXPECT_EQ(sesion().estado.errores, 0);
    EXPECT_EQ(sonidos.count(), 1);
    EXPECT_EQ(sesion().motor.posicion(), 2);
    // The main window holds the keyboard now, so the next key goes straight there.
    QTest::keyClick(Form1, Qt::Key_X, Qt::NoModifier);
    EXPECT_EQ(sesion().estado.errores, 1);
    EXPECT_EQ(sonidos.count(), 2);
}

TEST_F(Teclas, unateclaeneltextodelejercicioseoyeysejuzgaunavez) {
    empezar("ab");
    sesion().sonidos.Desactivar1Click();
    QSignalSpy sonidos(&Form1->reproductor, &ReproductorQt::pedido);
    Form6->hide();  // the login window would take the focus back
    Form2->Memo1->darfoco();
    ESPERAR_QUE(Form2->Memo1->hasFocus());
    QTest::keyClick(Form2->Memo1, Qt::Key_A, Qt::NoModifier);
    EXPECT_EQ(sesion().estado.aciertos, 1);
    EXPECT_EQ(sonidos.count(), 1);
    EXPECT_FALSE(Form2->Memo1->hasFocus());
}

TEST_F(Teclas, unacomposicionsejuzgacomoelbytedelaletra) {
    struct Caso {
        const char* escrito;
        std::int32_t aciertos, errores;
    };
    // "\xE1" is á in Windows-1252; ă has no byte there and is an error, never a "?".
    const Caso casos[] = {{"á", 1, 0}, {"é", 0, 1}, {"ă", 0, 1}};
    for (const Caso& c : casos) {
        empezar("\xE1?");
        QInputMethodEvent composicion;
        composicion.setCommitString(QString::fromUtf8(c.escrito));
        QApplication::sendEvent(Form1, &composicion);
        EXPECT_EQ(sesion().estado.aciertos, c.aciertos) << c.escrito;
        EXPECT_EQ(sesion().estado.errores, c.errores) << c.escrito;
    }
}

TEST_F(Teclas, shiftvoltealosrotulosunavez) {
    // On X11 Shift's own key-down comes without the Shift modifier; a held Shift repeats.
    const auto enviar = [](QEvent::Type tipo, Qt::KeyboardModifiers modificadores, bool repeticion) {
        QKeyEvent evento(tipo, Qt::Key_Shift, modificadores, 50, 50, 0, QString(), repeticion);
        QApplication::sendEvent(Form1, &evento);
    };
    const QString minuscula = Form3->rotulo(1).texto;
    enviar(QEvent::KeyPress, Qt::NoModifier, false);
    EXPECT_EQ(Form3->rotulo(1).texto, QStringLiteral("Q"));
    enviar(QEvent::KeyRelease, Qt::ShiftModifier, true);
    enviar(QEvent::KeyPress, Qt::ShiftModifier, true);
    EXPECT_EQ(Form3->rotulo(1).texto, QStringLiteral("Q"));
    enviar(QEvent::KeyRelease, Qt::ShiftModifier, false);
    EXPECT_EQ(Form3->rotulo(1).texto, minuscula);
    EXPECT_EQ(minuscula, QStringLiteral("q"));
}

TEST_F(Teclas, unateclarepetidaescribedenuevoperolamarcaquedahastasoltarla) {
    empezar("aaa");
    const auto enviar = [](QEvent::Type tipo, bool repeticion) {
        QKeyEvent evento(tipo, Qt::Key_A, Qt::NoModifier, 38, 38, 0, QStringLiteral("a"), repeticion);
        QApplication::sendEvent(Form1, &evento);
    };
    enviar(QEvent::KeyPress, false);
    enviar(QEvent::KeyRelease, true);
    EXPECT_TRUE(Form3->capa.marca().visible);
    enviar(QEvent::KeyPress, true);
    EXPECT_EQ(sesion().estado.aciertos, 2);
    EXPECT_TRUE(Form3->capa.marca().visible);
    enviar(QEvent::KeyRelease, false);
    EXPECT_FALSE(Form3->capa.marca().visible);
}

TEST_F(Teclas, unateclafueradelatablamuestraunamarcavaciaydejaeldedo) {
    const auto pulsar = [](Qt::Key tecla, quint32 codigo, const QString& texto) {
        QKeyEvent evento(QEvent::KeyPress, tecla, Qt::NoModifier, codigo, codigo, 0, texto);
        QApplication::sendEvent(Form1, &evento);
    };
    pulsar(Qt::Key_A, 38, QStringLiteral("a"));
    const QPoint dedo = Form4->capa.marca().lugar.topLeft();
    pulsar(Qt::Key_F5, 71, QString());  // F5: no key of the picture
    EXPECT_EQ(Form3->capa.marca().lugar.size(), QSize(0, 0));
    EXPECT_EQ(Form4->capa.marca().lugar.topLeft(), dedo);
    pulsar(Qt::Key_Enter, 104, QStringLiteral("\r"));  // the keypad's Enter marks Enter
    EXPECT_GT(Form3->capa.marca().lugar.width(), 20);
}

}  // namespace

namespace {

bool cargada(const char* biblioteca) {
    std::ifstream mapas("/proc/self/maps");
    std::string linea;
    while (std::getline(mapas, linea))
        if (linea.find(biblioteca) != std::string::npos) return true;
    return false;
}

// Qt Multimedia comes in only once a sound mode asks for it, after the command has returned.
TEST_F(Teclas, elsonidosecargacuandounmodolopide) {
    if (cargada("libQt6Multimedia")) GTEST_SKIP() << "an earlier test of this process loaded it";
    sesion().sonidos.Desactivar2Click();
    QApplication::processEvents();
    EXPECT_FALSE(Form1->reproductor.preparado());
    sesion().sonidos.Activar1Click();
    EXPECT_FALSE(Form1->reproductor.preparado());
    ESPERAR_QUE(Form1->reproductor.preparado());
    EXPECT_TRUE(cargada("libQt6Multimedia"));
    char tecla = 'a';
    sesion().FormKeyPress(tecla);  // plays, or is skipped without an audio device; never waits
}

}  // namespace

namespace {

// A key that reaches the exercise window itself, while no control there holds the keyboard, is
// judged like any other: the main window takes the keyboard and the key.
TEST_F(Teclas, unateclaquellegaalaventanadelejerciciosejuzga) {
    empezar("ab");
    Form2->Memo1->clearFocus();
    QSignalSpy sonidos(&Form1->reproductor, &ReproductorQt::pedido);
    sesion().sonidos.Desactivar1Click();
    QKeyEvent pulsacion(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 38, 38, 0, QStringLiteral("a"));
    QApplication::sendEvent(Form2, &pulsacion);
    EXPECT_EQ(sesion().estado.aciertos, 1);
    EXPECT_EQ(sonidos.count(), 1);
    EXPECT_TRUE(Form3->capa.marca().visible);
    QKeyEvent liberacion(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, 38, 38, 0, QStringLiteral("a"));
    QApplication::sendEvent(Form2, &liberacion);
    EXPECT_FALSE(Form3->capa.marca().visible);
}

}  // namespace

namespace {

// A key struck with Alt or Ctrl held is never a typed character, on the first key of an exercise,
// while the exercise text holds the keyboard, or in the middle, wherever it arrives; Alt and a
// menu's letter open that menu from any window.
TEST_F(Teclas, conaltoctrlningunateclaseescribe) {
    struct Caso {
        const char* nombre;
        bool primera;  // on the first key, the exercise text holding the keyboard
        std::function<QWidget*()> destino;
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        QMenu* menu;  // the menu it opens, if any
    };
    const Caso casos[] = {
        {"Alt+V on the first key", true, [] { return Form2->Memo1; }, Qt::Key_V, Qt::AltModifier,
         Form1->Ver1},
        {"Alt+E on the first key", true, [] { return Form2->Memo1; }, Qt::Key_E, Qt::AltModifier,
         Form1->Estadsticas1},
        {"Ctrl+A on the first key", true, [] { return Form2->Memo1; }, Qt::Key_A, Qt::ControlModifier,
         nullptr},
        {"Alt+B in the middle", false, [] { return Form1; }, Qt::Key_B, Qt::AltModifier, nullptr},
        {"Ctrl+B in the middle", false, [] { return Form1; }, Qt::Key_B, Qt::ControlModifier, nullptr},
        {"Alt+S in the statistics window", false, [] { return Form5; }, Qt::Key_S, Qt::AltModifier,
         Form1->Sonido1},
        {"Ctrl+B in the keyboard window", false, [] { return Form3; }, Qt::Key_B, Qt::ControlModifier,
         nullptr},
        {"Alt+V reaching the exercise window", false, [] { return Form2; }, Qt::Key_V, Qt::AltModifier,
         Form1->Ver1},
    };
    Form6->hide();  // the login window would take the focus back
    for (const Caso& c : casos) {
        empezar("abc");
        Form2->Memo1->darfoco();
        ESPERAR_QUE(Form2->Memo1->hasFocus());
        if (!c.primera) QTest::keyClick(Form1, Qt::Key_A);
        const std::int32_t aciertos = sesion().estado.aciertos, posicion = sesion().motor.posicion();
        const QString letra = QKeySequence(c.tecla).toString().toLower();
        QKeyEvent pulsacion(QEvent::KeyPress, c.tecla, c.modificadores, letra);
        QApplication::sendEvent(c.destino(), &pulsacion);
        EXPECT_EQ(sesion().estado.aciertos, aciertos) << c.nombre;
        EXPECT_EQ(sesion().estado.errores, 0) << c.nombre;
        EXPECT_EQ(sesion().motor.posicion(), posicion) << c.nombre;
        EXPECT_FALSE(Form2->Memo1->subrayado(c.primera ? 0 : 1)) << c.nombre;
        if (c.menu) {
            ESPERAR_QUE(c.menu->isVisible());
            c.menu->hide();
        }
    }
}

}  // namespace
