/*
 * Checks the game panel that takes the place of the exercise text in Form2: its layout, what the
 * game core draws on it, when its timer runs and which keys it passes on. The fixture enters the
 * game through the menu action, so each test begins at the title with no game running. Most tests
 * press the panel's buttons and so play the session's own game. One test instead builds a separate
 * Juego on the same panel and calls its steps by hand, which makes positions and pixels
 * predictable.
 */
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <cstdlib>

#include "app/ventanas/dibujoqt.h"
#include "app/ventanas/panel.h"
#include "app/ventanas/principal.h"
#include "comun/azarguionado.h"
#include "game/ventanas/paneljuego.h"
#include "ventanas/entornoventanas.h"
#include "ventanas/pixeles.h"

namespace {

// Stands in for the figures that the Juego constructor asks for; its only operation does nothing,
// as this test has none to clear.
struct FigurasQuietas : FigurasActuales {
    void borraractuales() override {}
};

class JuegoVentana : public EntornoVentanas {
  protected:
    void SetUp() override {
        EntornoVentanas::SetUp();
        Form1->Misiles1->trigger();
    }
    PanelJuegoQt& panel() { return *Form2->juegoqt; }
};

TEST_F(JuegoVentana, entrartomaeltamanodelmemoysinpartida) {
    // The window is resized after SetUp has already opened the game once. The panel must therefore
    // take the memo's present size on entering, not keep the one from the first time.
    Form2->resize(900, TForm2::altodiseno);
    Form1->Misiles1->trigger();
    EXPECT_TRUE(panel().isVisible());
    EXPECT_EQ(panel().size(), Form2->Memo1->size());
    EXPECT_FALSE(Form2->Memo1->isVisible());
    EXPECT_FALSE(Form2->explicacionqt->isVisible());
    EXPECT_TRUE(panel().Label4->isVisible());
    EXPECT_TRUE(panel().Memo2->isVisible());
    EXPECT_FALSE(panel().Timer1.isActive());
}

TEST_F(JuegoVentana, controlesensusitios) {
    PanelJuegoQt& p = panel();
    struct Caso {
        QWidget* control;
        QRect marco;
    };
    // Positions are relative to each control's parent. The buttons at x 16 are counted from the
    // group box, which is itself reached as the parent of Button1 and stands at x 336.
    const Caso casos[] = {
        {p.Button1, {16, 24, 137, 25}}, {p.Button2, {16, 56, 137, 25}},
        {p.Label2, {8, 16, 113, 41}},   {p.TrackBar1, {8, 176, 153, 33}},
        {p.Memo2, {40, 80, 265, 73}},   {p.Button1->parentWidget(), {336, 16, 169, 217}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.control->geometry(), c.marco) << c.control->metaObject()->className();
    EXPECT_EQ(p.Button1->text(), QStringLiteral("Nuevo Juego"));
    EXPECT_EQ(p.Button2->text(), QStringLiteral("Volver a las lecciones"));
    EXPECT_EQ(static_cast<QGroupBox*>(p.Button1->parentWidget())->title(),
              QStringLiteral("Controles del Juego"));
    EXPECT_EQ(p.Label1->text(), QStringLiteral("Velocidad del juego"));
    EXPECT_EQ(p.Label2->text(), QStringLiteral("0"));
    EXPECT_EQ(p.Memo2->text().split(QLatin1Char('\n')).size(), 5);
    EXPECT_EQ(p.TrackBar1->minimum(), 0);
    EXPECT_EQ(p.TrackBar1->maximum(), 4);
    EXPECT_EQ(p.TrackBar1->value(), 0);
    EXPECT_EQ(p.TrackBar1->tickPosition(), QSlider::TicksBelow);
    // The tanks stand 56 apart, from 40 to 264. Letters and shots sit 8 further right, so the
    // column with index 2 has its tank at 152 and its letter at 160.
    const int tanques[] = {40, 96, 152, 208, 264};
    for (int i = 0; i < numcolumnas; ++i) {
        EXPECT_EQ(p.tanques[i]->geometry(), QRect(tanques[i], 200, 33, 33)) << i;
        EXPECT_TRUE(p.tanques[i]->isVisible()) << i;
        EXPECT_FALSE(p.letras[i]->isVisible()) << i;
        EXPECT_FALSE(p.disparos[i]->isVisible()) << i;
    }
}

// The instructions and the big captions are whole in their boxes with the font this system gives.
TEST_F(JuegoVentana, textoscabenensuscajas) {
    PanelJuegoQt& p = panel();
    const QRect caja = p.Memo2->contentsRect();
    const QFontMetrics medida(p.Memo2->font());
    const QStringList lineas = p.Memo2->text().split(QLatin1Char('\n'));
    // Both directions are measured with the label's real font, because line height and text width
    // vary with the fonts installed.
    EXPECT_LE(medida.lineSpacing() * lineas.size(), caja.height());
    for (const QString& linea : lineas)
        EXPECT_LE(medida.horizontalAdvance(linea), caja.width()) << linea.toStdString();
    // These captions lie left of the group box, so their right edge may not pass its left one.
    for (QLabel* rotulo : {p.Label3, p.Label4})
        EXPECT_LE(rotulo->geometry().right(), p.Button1->parentWidget()->x()) << rotulo->text().toStdString();
}

// One step of the core with scripted chance, as the panel draws it.
TEST_F(JuegoVentana, unpasoguionadodibujadoenelpanel) {
    struct Caso {
        int velocidad, topletra;
    };
    // After one step the top of the letter is 9 at the slowest speed and 13 at the fastest, four
    // notches up.
    for (const Caso c : {Caso{0, 9}, Caso{4, 13}}) {
        PanelJuegoQt& p = panel();
        p.TrackBar1->setValue(c.velocidad);
        AzarGuionado azar;
        FigurasQuietas figuras;
        bool ejercicioactivo = false;
        // Driven here without the event loop, so the panel's own timer never steps in.
        Juego juego(sesion().estado, p, figuras, azar, ejercicioactivo);
        juego.Button1Click();
        // The letter has to be scripted before the step that asks for it.
        azar.letraen(2, 'k');
        juego.Timer1Timer();

        QLabel& letra = *p.letras[2];
        EXPECT_TRUE(letra.isVisible());
        EXPECT_EQ(letra.text(), QStringLiteral("k"));
        EXPECT_EQ(letra.pos(), QPoint(160, c.topletra));
        QImage imagen = vista(p);
        EXPECT_GT(cuantos(imagen, letra.geometry(), oscuro), 10) << "the k is drawn";
        // The area at x 104 belongs to the column with index 1, whose tank is at 96; the message
        // counts columns from one.
        EXPECT_EQ(cuantos(imagen, {104, 8, 30, 40}, oscuro), 0) << "column 2 is empty";

        juego.teclajuego('k');
        juego.Timer1Timer();
        juego.Timer1Timer();
        // Two steps after the key, the top of the shot is 16 above the top of the tanks at 200,
        // which gives 184. Moving the area by 56 gives the next column, where no blue may appear.
        const QRect disparo(160, 200 - 16, 17, 17);
        EXPECT_EQ(p.disparos[2]->geometry(), disparo);
        imagen = vista(p);
        EXPECT_GT(cuantos(imagen, disparo, azulado), 40) << "the shot rises, blue over the tank";
        EXPECT_EQ(cuantos(imagen, disparo.translated(56, 0), azulado), 0);
        // The panel outlives this Juego, so the game is ended and the timer seen to stop before
        // the next speed starts on it.
        juego.finjuego();
        EXPECT_FALSE(p.Timer1.isActive());
    }
}

TEST_F(JuegoVentana, elrelojsoloandamientrashaypartida) {
    PanelJuegoQt& p = panel();
    p.Button1->click();
    EXPECT_TRUE(p.Timer1.isActive());
    EXPECT_FALSE(p.Memo2->isVisible());
    EXPECT_FALSE(p.Label4->isVisible());
    p.Button2->click();
    EXPECT_FALSE(p.Timer1.isActive());
    EXPECT_FALSE(p.isVisible());
    EXPECT_FALSE(sesion().estado.modojuego);
    EXPECT_TRUE(Form2->explicacionqt->isVisible()) << "back to the title, where no exercise ran";
}

// A character typed on "Nuevo Juego" or on the speed bar is fired by the main window.
TEST_F(JuegoVentana, teclasdelbotonydelabarravanalprincipal) {
    PanelJuegoQt& p = panel();
    for (QWidget* control : {static_cast<QWidget*>(p.Button1), static_cast<QWidget*>(p.TrackBar1)}) {
        // A fixed seed gives both controls the same run of chance.
        std::srand(3);
        Form1->Misiles1->trigger();
        p.Button1->click();
        int columna = -1;
        // The condition is evaluated again while waiting, so the running timer can bring the first
        // letter. It also records the letter's column, and the assertion after it keeps -1 from
        // being used as an index.
        ESPERAR_QUE([&] {
            for (int i = 0; i < numcolumnas; ++i)
                if (sesion().juego.columna(i).letravisible) columna = i;
            return columna >= 0;
        }());
        ASSERT_GE(columna, 0);
        const QString caracter(QLatin1Char(sesion().juego.columna(columna).caracter));
        // The key code is unknown on purpose: only the text of the event carries the character, so
        // the shot proves that the text was passed on. The bar must not move for it.
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, caracter);
        QApplication::sendEvent(control, &tecla);
        EXPECT_TRUE(sesion().juego.columna(columna).disparovisible) << control->metaObject()->className();
        EXPECT_EQ(p.TrackBar1->value(), 0);
        p.Button2->click();
    }
    // A key without a character still moves the bar.
    QKeyEvent derecha(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(p.TrackBar1, &derecha);
    EXPECT_EQ(p.TrackBar1->value(), 1);
}

}  // namespace
