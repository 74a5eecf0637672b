#include <QAction>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>

#include "app/ventanas/colorqt.h"
#include "app/ventanas/memoejercicio.h"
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
    EXPECT_TRUE(Form3->capa.marca().visible);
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

// The light box behind the character to type, read from what the screen holds of the exercise
// window: it follows the cursor key after key, onto the next line too, and with the option off the
// text is drawn exactly as without it.
class CajaSiguiente : public EntornoVentanas {
  protected:
    MemoEjercicio& memo() { return *Form2->Memo1; }
    QImage pantalla() { return Form2->screen()->grabWindow(Form2->winId()).toImage(); }
    // Pixels of the box's colour in the three middle columns of character i's cell, clear of the
    // neighbours' boxes.
    int caja(std::int32_t i) {
        const QRect todo = memo().rectangulocaracter(i);
        const QRect celda(todo.center().x() - 1, todo.top(), 3, todo.height());
        const QImage imagen = pantalla();
        const qreal escala = imagen.devicePixelRatio();
        const QRect enventana(memo().viewport()->mapTo(Form2, celda.topLeft()) * escala,
                              celda.size() * escala);
        return cuantos(imagen, enventana, [](QColor c) { return c == colorqt(colorcajasiguiente); });
    }
    // The screen holds what drawing the text afresh gives: no box left behind, none missing.
    bool aldia() {
        const QImage imagen = pantalla();
        const qreal escala = imagen.devicePixelRatio();
        QWidget& vp = *memo().viewport();
        const QRect enventana(vp.mapTo(Form2, QPoint(0, 0)) * escala, vp.size() * escala);
        return imagen.copy(enventana).convertToFormat(QImage::Format_RGB32) ==
               vp.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    void teclear(char c) {
        const QChar letra = QChar::fromLatin1(c);
        tecla(QEvent::KeyPress, 0, Qt::Key(letra.toUpper().unicode()), QString(letra).toUtf8().constData());
        tecla(QEvent::KeyRelease, 0, Qt::Key(letra.toUpper().unicode()), QString(letra).toUtf8().constData());
    }
};

TEST_F(CajaSiguiente, siguealcursoryapagadanosevenada) {
    empezar(std::string(60, 'a') + " " + std::string(60, 's') + " " + std::string(60, 'd'));
    ESPERAR_QUE(Form2->isVisible());
    QApplication::processEvents();
    const QImage sincaja = pantalla();
    EXPECT_EQ(caja(0), 0);

    Form1->siguientetecla->trigger();
    ESPERAR_QUE(caja(0) > 10);
    EXPECT_EQ(caja(1), 0);
    Form1->siguientetecla->trigger();
    ESPERAR_QUE(caja(0) == 0);
    EXPECT_TRUE(pantalla() == sincaja) << "the option off leaves the text as it was";

    Form1->siguientetecla->trigger();
    ESPERAR_QUE(caja(0) > 10);
    teclear('a');
    EXPECT_EQ(caja(0), 0);
    EXPECT_GT(caja(1), 10);
    EXPECT_TRUE(aldia());
    teclear('x');  // wrong: the box moves on all the same
    EXPECT_EQ(caja(1), 0);
    EXPECT_GT(caja(2), 10);
    EXPECT_TRUE(aldia());

    // Typed up to the last character of the first line, then one more: the box on the next line.
    std::int32_t fin = 2;
    while (memo().rectangulocaracter(fin + 1).top() == memo().rectangulocaracter(fin).top()) ++fin;
    while (memo().puntoinsercion() <= fin) teclear(sesion().motor.siguiente());
    EXPECT_EQ(caja(fin), 0);
    EXPECT_GT(caja(fin + 1), 10);
    EXPECT_TRUE(aldia());
}
