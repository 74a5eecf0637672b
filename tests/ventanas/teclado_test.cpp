/*
 * Drives the two guide windows, the on-screen keyboard and the fingers, by sending key events to
 * the main window, then checks what they paint and report. It covers their sizes and captions, the
 * mark on a held key and its finger, the captions' case under Shift and Caps Lock, and the menu
 * items tied to each window's visibility.
 */
#include <QAction>
#include <QKeyEvent>

#include "app/ventanas/colorqt.h"
#include "app/ventanas/principal.h"
#include "lessons/ventanas/capaguia.h"
#include "lessons/ventanas/dedos.h"
#include "lessons/ventanas/teclado.h"
#include "ventanas/entornoventanas.h"
#include "ventanas/pixeles.h"

namespace {

using Guias = EntornoVentanas;

// A physical key on the main window, as X11 reports it: its XKB keycode, Qt's key and its text.
void tecla(QEvent::Type tipo, int codigoxkb, Qt::Key clave, const char* texto = "",
           Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // The XKB code travels as the native scan code; the native virtual key and modifiers stay 0.
    QKeyEvent evento(tipo, clave, mods, static_cast<quint32>(codigoxkb), 0, 0, QString::fromUtf8(texto));
    QApplication::sendEvent(Form1, &evento);
}

const QColor marcado(0, 0, 255);

TEST_F(Guias, ventanasysusrotulos) {
    EXPECT_EQ(Form3->size(), QSize(411, 143));
    EXPECT_EQ(Form4->size(), QSize(370, 143));
    EXPECT_EQ(Form3->windowTitle(), QStringLiteral("Teclado virtual"));
    EXPECT_EQ(Form4->windowTitle(), QString::fromUtf8("Posición de los dedos"));
    EXPECT_TRUE(Form3->fuenterotulos().bold());
    const QImage pintado = vista(*Form3);
    for (const Rotulo& r : rotulos()) {
        const TForm3::RotuloDibujado rotulo = Form3->rotulo(r.etiqueta);
        // The caption's text at its place, and drawn there.
        EXPECT_EQ(rotulo.caja.topLeft(), QPoint(r.posicion.left, r.posicion.top)) << r.etiqueta;
        // One dark pixel inside the caption's box is enough to count as drawn.
        EXPECT_GT(cuantos(pintado, rotulo.caja, oscuro), 0) << r.etiqueta;
    }
    EXPECT_FALSE(Form3->capa.marca().visible);
    EXPECT_FALSE(Form4->capa.marca().visible);
}

// A held "a": the rounded mark over the A key, above its caption, and the circle on the left
// little fingertip, both in the guide's colour; the release hides both.
TEST_F(Guias, unaapulsadamarcateclaydedo) {
    sesion().guia.colorearguia(desdecolorqt(marcado));
    // The middle of the key: 58 + 24 / 2 = 70 and 75 + 22 / 2 = 86.
    const QPoint centrotecla(70, 86);  // A: 58, 75 to 82, 97
    // Halves round down: -3 + 25 / 2 gives 9, and 45 + 17 / 2 gives 53.
    const QPoint centrodedo(9, 53);    // left little finger box at -3, 45; the circle in its middle
    // Takes a fresh picture at each call, so the same point can be compared before and after the
    // release.
    const auto pintado = [](QWidget& ventana, QPoint punto) { return vista(ventana).pixelColor(punto); };

    tecla(QEvent::KeyPress, 38, Qt::Key_A, "a");
    EXPECT_EQ(Form3->capa.marca().lugar, QRect(58, 75, 24, 22));
    EXPECT_EQ(Form4->capa.marca().lugar, QRect(-3, 45, 25, 17));
    EXPECT_EQ(pintado(*Form3, centrotecla), marcado);
    EXPECT_EQ(pintado(*Form4, centrodedo), marcado);
    const QRect caption = Form3->rotulo(11).limite;
    EXPECT_EQ(cuantos(vista(*Form3), caption, oscuro), 0) << "the mark covers the caption a";
    EXPECT_GT(
        cuantos(vista(*Form3), Form3->capa.marca().lugar, [](QColor c) { return c == QColor(Qt::black); }), 0)
        << "a black outline";

    tecla(QEvent::KeyRelease, 38, Qt::Key_A, "a");
    EXPECT_NE(pintado(*Form3, centrotecla), marcado);
    EXPECT_NE(pintado(*Form4, centrodedo), marcado);
    EXPECT_GT(cuantos(vista(*Form3), caption, oscuro), 0) << "the caption shows again";
}

// Shift and Caps Lock cancel each other out: Q is upper case when exactly one of them is in force.
TEST_F(Guias, mayusculasybloqueovoltean) {
    struct Paso {
        QEvent::Type tipo;
        int codigoxkb;
        Qt::Key clave;
        const char* q;  // caption of the Q key afterwards
    };
    // Caps Lock flips on its press and its release changes nothing, while Shift counts only as
    // long as it is held. With the lock on, pressing Shift gives "q" and letting go gives "Q"
    // again; the last press turns the lock off. No event carries modifier flags, so the captions
    // must follow the key presses and releases themselves.
    const Paso pasos[] = {
        {QEvent::KeyPress, 50, Qt::Key_Shift, "Q"},    {QEvent::KeyPress, 38, Qt::Key_A, "Q"},
        {QEvent::KeyRelease, 38, Qt::Key_A, "Q"},      {QEvent::KeyRelease, 50, Qt::Key_Shift, "q"},
        {QEvent::KeyPress, 66, Qt::Key_CapsLock, "Q"}, {QEvent::KeyRelease, 66, Qt::Key_CapsLock, "Q"},
        {QEvent::KeyPress, 50, Qt::Key_Shift, "q"},    {QEvent::KeyRelease, 50, Qt::Key_Shift, "Q"},
        {QEvent::KeyPress, 66, Qt::Key_CapsLock, "q"},
    };
    int n = 0;
    for (const Paso& p : pasos) {
        tecla(p.tipo, p.codigoxkb, p.clave);
        EXPECT_EQ(Form3->rotulo(1).texto, QString::fromLatin1(p.q)) << "step " << n;
        ++n;
    }
    // After the last step neither is in force, so the letter outside ASCII must be lower case too.
    EXPECT_EQ(Form3->rotulo(20).texto, QString::fromUtf8("ñ"));
}

TEST_F(Guias, cerrarquitalamarcadelmenu) {
    struct Caso {
        QWidget* ventana;
        QAction* item;
    };
    for (const Caso c : {Caso{Form3, Form1->verteclado}, Caso{Form4, Form1->verdedos}}) {
        // Each window has to start out shown and ticked, or the close below would prove nothing.
        ASSERT_TRUE(c.item->isChecked());
        c.ventana->close();
        EXPECT_FALSE(c.ventana->isVisible()) << c.item->text().toStdString();
        EXPECT_FALSE(c.item->isChecked()) << c.item->text().toStdString();
        // The same menu item brings the closed window back.
        c.item->trigger();
        EXPECT_TRUE(c.ventana->isVisible()) << c.item->text().toStdString();
    }
}

}  // namespace
