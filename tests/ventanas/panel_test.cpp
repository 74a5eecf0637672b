/*
 * Checks the panel window, Form2, against the running program: where it sits and how its parts are
 * sized, which of its views shows after each event, and where the keyboard goes when an exercise
 * starts. The events come through the real menu items, buttons and session handlers, and vistas()
 * then reads the outcome from the widgets. The steps of the views test share one window and one
 * session, so their order is part of what is tested.
 */
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>

#include "app/ventanas/paginaestatica.h"
#include "app/ventanas/panel.h"
#include "app/ventanas/principal.h"
#include "profile/ventanas/inicio.h"
#include "ventanas/entornoventanas.h"

namespace {

using Panel = EntornoVentanas;

// The defaulted comparison lets one EXPECT_EQ check all four flags together, so a view left
// showing by mistake fails just like one that is missing.
struct Vistas {
    bool memo, pexplicacion, lexplicacion, pjuego;
    bool operator==(const Vistas&) const = default;
};

// isVisibleTo(Form2) looks only at hiding below Form2, so the answer does not depend on whether
// Form2 itself is on screen.
Vistas vistas() {
    PanelExplicacionQt* e = Form2->explicacionqt;
    return {Form2->Memo1->isVisibleTo(Form2), e->isVisibleTo(Form2), e->lexplicacion->isVisibleTo(Form2),
            Form2->juegoqt->isVisibleTo(Form2)};
}

// GoogleTest finds this by its name and argument type, and a failed comparison then names the
// views instead of dumping the bytes of the struct.
void PrintTo(const Vistas& v, std::ostream* salida) {
    *salida << "Memo1 " << v.memo << ", pexplicacion " << v.pexplicacion << ", lexplicacion "
            << v.lexplicacion << ", pjuego " << v.pjuego;
}

TEST_F(Panel, sitioytamano) {
    // Places are the frame's, as the window manager puts it; the text follows the outer size.
    const int pantalla = QApplication::primaryScreen()->geometry().width();
    EXPECT_EQ(Form2->frameGeometry().topLeft(), QPoint(0, 150));
    EXPECT_EQ(Form2->size(), QSize(pantalla - 256, 377));
    EXPECT_EQ(Form2->web->geometry(), QRect(8, 8, 521, 73));
    // A lambda, so that the frame is measured again after the resize below and the same formula is
    // checked twice.
    const auto exterior = [] { return Form2->frameGeometry().size(); };
    EXPECT_EQ(Form2->Memo1->geometry(), QRect(8, 88, exterior().width() - 23, exterior().height() - 120));
    Form2->resize(Form2->width() + 40, Form2->height() + 30);
    EXPECT_EQ(Form2->Memo1->size(), QSize(exterior().width() - 23, exterior().height() - 120));
    // Only the text grows with the window: the web box and the explanation keep their fixed sizes.
    EXPECT_EQ(Form2->web->size(), QSize(521, 73));
    EXPECT_EQ(Form2->explicacionqt->geometry(), QRect(8, 88, 521, 249));
    Form2->close();  // the close box does nothing
    EXPECT_TRUE(Form2->isVisible());
}

TEST_F(Panel, quevistamuestracadasuceso) {
    const auto iniciar = [] {
        static_cast<QPushButton*>(Form2->explicacionqt->control(ControlExplicacion::Button3))->click();
    };
    const auto volver = [] { sesion().juego.Button2Click(); };
    struct Paso {
        const char* suceso;
        std::function<void()> hacer;
        Vistas esperadas;
    };
    // Each row starts from what the row before left behind, so rows cannot be reordered or removed
    // alone. Going back from the game appears twice because its target differs: the explanation
    // while no exercise has started, the text once "Iniciar" has been pressed.
    const Paso pasos[] = {
        {"created", [] {}, {false, true, false, false}},
        {"lesson chosen", [] { Form1->Leccin[2]->trigger(); }, {false, true, true, false}},
        {"game from the explanation", [] { Form1->Misiles1->trigger(); }, {false, false, false, true}},
        {"back with no exercise started", volver, {false, true, true, false}},
        {"Iniciar", iniciar, {true, false, false, false}},
        {"game from the exercise", [] { Form1->Misiles1->trigger(); }, {false, false, false, true}},
        {"back to the exercise", volver, {true, false, false, false}},
        {"next lesson", [] { Form1->SpeedButton[10]->click(); }, {false, true, true, false}},
        {"game again", [] { Form1->Misiles1->trigger(); }, {false, false, false, true}},
        {"file dialog cancelled", [] { sesion().cargarfichero(std::nullopt); }, {true, false, false, false}},
    };
    for (const Paso& p : pasos) {
        p.hacer();
        EXPECT_EQ(vistas(), p.esperadas) << p.suceso;
    }
    // Leccin counts from 0, so item 2 chose lesson 3 and the next-lesson button moved on to 4. The
    // cancelled dialog, passed as nullopt, also has to leave game mode.
    EXPECT_EQ(sesion().estado.leccion, 4);
    EXPECT_FALSE(sesion().estado.modojuego);
}

TEST_F(Panel, iniciardaelfocoaltexto) {
    Form6->hide();  // the login window would take the focus back
    Form1->Leccin[0]->trigger();
    static_cast<QPushButton*>(Form2->explicacionqt->control(ControlExplicacion::Button3))->click();
    ESPERAR_QUE(Form2->Memo1->hasFocus());
    // The length shows that the focused box holds the text of lesson 1 and is not an empty one.
    EXPECT_EQ(Form2->Memo1->longitud(), 538);
}

}  // namespace
