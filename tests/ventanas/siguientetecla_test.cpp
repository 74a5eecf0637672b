#include <QAction>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

#include "app/ventanas/panel.h"
#include "app/ventanas/principal.h"
#include "lessons/ventanas/capaguia.h"
#include "lessons/ventanas/dedos.h"
#include "lessons/ventanas/teclado.h"
#include "ventanas/entornoventanas.h"
#include "ventanas/pixeles.h"

namespace {

using SiguienteTecla = EntornoVentanas;

// A physical key on the main window, as X11 reports it.
void tecla(QEvent::Type tipo, int codigoxkb, Qt::Key clave, const char* texto = "") {
    QKeyEvent evento(tipo, clave, Qt::NoModifier, static_cast<quint32>(codigoxkb), 0, 0,
                     QString::fromUtf8(texto));
    QApplication::sendEvent(Form1, &evento);
}

void escribir(const char* utf8) {
    QInputMethodEvent composicion;
    composicion.setCommitString(QString::fromUtf8(utf8));
    QApplication::sendEvent(Form1, &composicion);
}

bool naranja(QColor c) {
    return c.red() > 200 && c.green() > 70 && c.green() < 190 && c.blue() < 90;
}

int contorno(QWidget& ventana, QRect region) {
    return cuantos(vista(ventana), region, naranja);
}

const QRect teclaagudo(328, 75, 24, 22);
const QRect teclaa(58, 75, 24, 22);
const QRect teclab(178, 98, 24, 21);
const QRect shiftderecho(340, 98, 70, 21);
const QRect meniqueizquierdo(-3, 45, 25, 17);
const QRect meniquederecho(345, 36, 25, 17);
const QRect indiceizquierdo(87, 5, 25, 17);

TEST_F(SiguienteTecla, elmenuloofreceapagado) {
    EXPECT_EQ(Form1->siguientetecla->text(), QStringLiteral("Siguiente tecla"));
    EXPECT_TRUE(Form1->Ver1->actions().contains(Form1->siguientetecla));
    EXPECT_TRUE(Form1->siguientetecla->isCheckable());
    EXPECT_FALSE(Form1->siguientetecla->isChecked());
    Form1->siguientetecla->trigger();
    EXPECT_TRUE(Form1->siguientetecla->isChecked());
    EXPECT_TRUE(sesion().estado.siguientetecla);
    Form1->siguientetecla->trigger();
    EXPECT_FALSE(Form1->siguientetecla->isChecked());
    EXPECT_FALSE(sesion().estado.siguientetecla);
}

// "Á" next: the outline on the accent key and the right little finger, then, after the dead key,
// on A with the right Shift; once judged, it moves to the next character. The dead key arrives as
// under X11's composing input method, which keeps its press: only the release reaches the window.
TEST_F(SiguienteTecla, unaamayusculaacentuadapasoapaso) {
    Form1->siguientetecla->trigger();
    empezar("Áb");
    EXPECT_GT(contorno(*Form3, teclaagudo), 20);
    EXPECT_EQ(contorno(*Form3, teclaa), 0);
    EXPECT_GT(contorno(*Form4, meniquederecho), 10);

    tecla(QEvent::KeyRelease, 48, Qt::Key_Dead_Acute);
    EXPECT_EQ(contorno(*Form3, teclaagudo), 0);
    EXPECT_GT(contorno(*Form3, teclaa), 20);
    EXPECT_GT(contorno(*Form3, shiftderecho), 20);
    EXPECT_GT(contorno(*Form4, meniqueizquierdo), 10);
    EXPECT_GT(contorno(*Form4, meniquederecho), 10);

    escribir("Á");
    EXPECT_EQ(sesion().estado.aciertos, 1);
    EXPECT_EQ(contorno(*Form3, teclaa), 0);
    EXPECT_GT(contorno(*Form3, teclab), 20);
    EXPECT_GT(contorno(*Form4, indiceizquierdo), 10);
    EXPECT_EQ(contorno(*Form4, meniqueizquierdo), 0);
}

// The judged mark covers the outline while the key is held.
TEST_F(SiguienteTecla, lamarcajuzgadatieneprioridad) {
    Form1->siguientetecla->trigger();
    empezar("ab");
    EXPECT_GT(contorno(*Form3, teclaa), 20);
    tecla(QEvent::KeyPress, 38, Qt::Key_A, "a");
    EXPECT_TRUE(Form3->capa->marca().visible);
    EXPECT_EQ(contorno(*Form3, teclaa.adjusted(3, 3, -3, -3)), 0);
    tecla(QEvent::KeyRelease, 38, Qt::Key_A, "a");
    EXPECT_GT(contorno(*Form3, teclab), 20);
}

// With the option off the guide windows look exactly as they did: no outline, the same pixels.
TEST_F(SiguienteTecla, apagadanadacambia) {
    const QImage teclado = vista(*Form3), dedos = vista(*Form4);
    empezar("Áb");
    tecla(QEvent::KeyPress, 48, Qt::Key_Dead_Acute);
    tecla(QEvent::KeyRelease, 48, Qt::Key_Dead_Acute);
    EXPECT_EQ(vista(*Form3), teclado);
    EXPECT_EQ(vista(*Form4), dedos);
    escribir("Á");
    EXPECT_EQ(contorno(*Form3, Form3->rect()), 0);
    EXPECT_EQ(contorno(*Form4, Form4->rect()), 0);
}

// The explanation pages hide the exercise text, and the outline with it; the text shown again
// brings it back.
TEST_F(SiguienteTecla, seocultaenlasexplicaciones) {
    Form1->siguientetecla->trigger();
    empezar("ab");
    EXPECT_GT(contorno(*Form3, teclaa), 20);
    sesion().explicacion.mostrarexplicacion(1);
    EXPECT_EQ(contorno(*Form3, Form3->rect()), 0);
    EXPECT_EQ(contorno(*Form4, Form4->rect()), 0);
    empezar("b");
    EXPECT_GT(contorno(*Form3, teclab), 20);
}

// "Iniciar" shows the exercise text before the lesson's text is put in place: the outline must
// start on the new lesson's first key, not on where the exercise before it stopped.
TEST_F(SiguienteTecla, iniciarempiezaenlaleccionelegida) {
    Form1->siguientetecla->trigger();
    const QRect teclat(153, 53, 25, 22), espacio(115, 121, 157, 21);
    empezar("a b");
    tecla(QEvent::KeyPress, 38, Qt::Key_A, "a");
    tecla(QEvent::KeyRelease, 38, Qt::Key_A, "a");
    EXPECT_GT(contorno(*Form3, espacio), 20);
    sesion().estado.leccion = 12;  // "Tierra ..."
    sesion().explicacion.mostrarexplicacion(12);
    sesion().explicacion.Button3Click();
    EXPECT_GT(contorno(*Form3, teclat), 20);
    EXPECT_GT(contorno(*Form3, shiftderecho), 20);
    EXPECT_EQ(contorno(*Form3, espacio), 0);
    EXPECT_GT(contorno(*Form4, indiceizquierdo), 10);
}

}  // namespace
