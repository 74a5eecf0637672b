/*
 * Opens the font and colour dialogs through the main window's actions, answers them from code and
 * checks what reaches the session state and the exercise text. The fixture puts six letters in
 * three differently coloured groups, so a test can tell exactly which letters a new colour
 * touches. Each test hands contestardialogo one function that works on the open dialog and accepts
 * or rejects it, and another that triggers the action. The outcome is then read back from the
 * state, from the colour of each letter and, for the panel, from a grabbed pixel.
 */
#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>

#include "app/ventanas/colorqt.h"
#include "app/ventanas/panel.h"
#include "app/ventanas/principal.h"
#include "ventanas/contestardialogo.h"
#include "ventanas/entornoventanas.h"

namespace {

// Each letter colour in the fixture belongs to one state field, so a wrong colour in a result
// shows which field it came from. Blue and yellow are not in the starting text and serve as the
// new choices.
constexpr Color negro = rgb(0, 0, 0);
constexpr Color verde = rgb(0, 128, 0);
constexpr Color rojo = rgb(255, 0, 0);
constexpr Color azul = rgb(0, 0, 255);
constexpr Color amarillo = rgb(255, 255, 0);

// "abcdef": a and b typed right, c wrong, the rest untyped; the insertion point after c.
class DialogosFormato : public EntornoVentanas {
  protected:
    // The colours in the state and those painted on the letters must agree here, because the tests
    // expect a changed field to carry along the letters painted in its old colour.
    void SetUp() override {
        EntornoVentanas::SetUp();
        estado().tamano = 8;
        estado().colorfuente = negro;
        estado().colorbien = verde;
        estado().colormal = rojo;
        memo().formatosiguiente(8, negro);
        memo().anadirparrafo("abcdef");
        memo().recolorear(0, verde, Juzgado::acierto);
        memo().recolorear(1, verde, Juzgado::acierto);
        memo().recolorear(2, rojo, Juzgado::error);
        // The tests expect this position to be 3 again after a dialog, so a recolouring that left
        // the insertion point elsewhere would show.
        memo().ponerpuntoinsercion(3);
    }
    static SessionState& estado() { return sesion().estado; }
    static MemoEjercicio& memo() { return *Form2->Memo1; }
    // Gives one colour per character in text order. Comparing the whole list catches a letter
    // changed by mistake as well as one that was missed.
    static std::vector<Color> colores() {
        std::vector<Color> c;
        for (std::int32_t i = 0; i < memo().longitud(); ++i) c.push_back(memo().colorcaracter(i));
        return c;
    }
    // Samples a pixel three in from the bottom right corner of the view, which the six small
    // letters at the top left do not reach, so it shows the background.
    static Color fondo() {
        const QImage imagen = memo().viewport()->grab().toImage();
        return desdecolorqt(imagen.pixelColor(imagen.width() - 3, imagen.height() - 3));
    }
};

// Chooses `color` in the colour dialog opened by `accion` and accepts it, or cancels when
// `color` is empty; gives the colour the dialog opened on.
Color elegircolor(QAction* accion, std::optional<Color> color) {
    Color inicial = 0;
    contestardialogo<QColorDialog>(
        [&](QColorDialog& d) {
            // Must be read before setCurrentColor below, which would replace the opening colour
            // with the chosen one.
            inicial = desdecolorqt(d.currentColor());
            if (!color) return d.reject();
            d.setCurrentColor(colorqt(*color));
            d.accept();
        },
        [&] { accion->trigger(); });
    return inicial;
}

// Accepting applies size and colour together. Only d, e and f turn from black to blue, while the
// judged a, b and c keep their green and red; the height of e shows that the new size reached the
// text.
TEST_F(DialogosFormato, fuenteaceptada) {
    const int altoantes = memo().rectangulocaracter(4).height();
    QFont presetada;
    Color colorpresetado = 0;
    contestardialogo<QFontDialog>(
        [&](QFontDialog& d) {
            presetada = d.currentFont();
            // The colour list is found by its object name among the dialog's children, and each
            // entry carries its Color as item data. Blue has to be one of the entries, since
            // findData gives -1 for a value it lacks.
            auto* lista = d.findChild<QComboBox*>(QStringLiteral("color"));
            colorpresetado = lista->currentData().value<Color>();
            QFont f = d.currentFont();
            f.setPointSize(20);
            f.setBold(true);
            d.setCurrentFont(f);
            lista->setCurrentIndex(lista->findData(QVariant::fromValue(azul)));
            d.accept();
        },
        [] { Form1->fpanel->trigger(); });
    EXPECT_EQ(presetada.pointSize(), 8);
    EXPECT_EQ(colorpresetado, negro);
    EXPECT_EQ(estado().tamano, 20);
    EXPECT_EQ(estado().colorfuente, azul);
    EXPECT_EQ(colores(), (std::vector<Color>{verde, verde, rojo, azul, azul, azul}));
    EXPECT_GT(memo().rectangulocaracter(4).height(), altoantes);
    EXPECT_EQ(memo().puntoinsercion(), 3);
}

// Cancelling drops the size of 30 but still applies the state's colour. The fixture painted d, e
// and f black and only the field was then set to yellow, so their turning yellow comes from the
// cancelled dialog.
TEST_F(DialogosFormato, fuentecanceladaaplicalaactualylaguardada) {
    estado().colorfuente = amarillo;  // not in the list: offered as its own entry
    Color colorpresetado = 0;
    contestardialogo<QFontDialog>(
        [&](QFontDialog& d) {
            colorpresetado = d.findChild<QComboBox*>(QStringLiteral("color"))->currentData().value<Color>();
            QFont f = d.currentFont();
            f.setPointSize(30);
            d.setCurrentFont(f);
            d.reject();
        },
        [] { Form1->fpanel->trigger(); });
    EXPECT_EQ(colorpresetado, amarillo);
    EXPECT_EQ(estado().tamano, 8);
    EXPECT_EQ(estado().colorfuente, amarillo);
    EXPECT_EQ(colores(), (std::vector<Color>{verde, verde, rojo, amarillo, amarillo, amarillo}));
    EXPECT_EQ(memo().puntoinsercion(), 3);
}

// The style is observed only through the dialog itself: italic accepted the first time must be in
// the font that the second opening starts with.
TEST_F(DialogosFormato, lafuenteguardasuestiloentreaperturas) {
    contestardialogo<QFontDialog>(
        [](QFontDialog& d) {
            QFont f = d.currentFont();
            f.setItalic(true);
            d.setCurrentFont(f);
            d.accept();
        },
        [] { Form1->fpanel->trigger(); });
    bool cursiva = false;
    contestardialogo<QFontDialog>([&](QFontDialog& d) { cursiva = d.currentFont().italic(), d.reject(); },
                                  [] { Form1->fpanel->trigger(); });
    EXPECT_TRUE(cursiva);
}

// The action and the field are pointers to members, applied to Form1 and the state inside the
// loop, so they are looked up anew after each row has rebuilt the fixture.
TEST_F(DialogosFormato, coloresaceptadosycancelados) {
    struct Caso {
        const char* nombre;
        QAction* TForm1::*accion;
        std::optional<Color> elegido;
        Color SessionState::*campo;
        Color esperado;  // the field afterwards
        std::vector<Color> letras;
        Color fondo;
    };
    const Color blanco = rgb(255, 255, 255);
    // The third row accepts the black that the dialog already shows. The field ends at 0 and the
    // background stays white, just as after a cancel.
    const Caso casos[] = {
        {"panel",
         &TForm1::calorpanel,
         amarillo,
         &SessionState::colorpanel,
         amarillo,
         {verde, verde, rojo, negro, negro, negro},
         amarillo},
        {"panel cancelled",
         &TForm1::calorpanel,
         std::nullopt,
         &SessionState::colorpanel,
         0,
         {verde, verde, rojo, negro, negro, negro},
         blanco},
        {"panel black at first opening",
         &TForm1::calorpanel,
         negro,
         &SessionState::colorpanel,
         0,
         {verde, verde, rojo, negro, negro, negro},
         blanco},
        {"correct",
         &TForm1::colorcorrecta,
         azul,
         &SessionState::colorbien,
         azul,
         {azul, azul, rojo, negro, negro, negro},
         blanco},
        {"correct cancelled",
         &TForm1::colorcorrecta,
         std::nullopt,
         &SessionState::colorbien,
         verde,
         {verde, verde, rojo, negro, negro, negro},
         blanco},
        {"wrong",
         &TForm1::colorincorrecta,
         azul,
         &SessionState::colormal,
         azul,
         {verde, verde, azul, negro, negro, negro},
         blanco},
        {"wrong cancelled",
         &TForm1::colorincorrecta,
         std::nullopt,
         &SessionState::colormal,
         rojo,
         {verde, verde, rojo, negro, negro, negro},
         blanco},
    };
    for (const Caso& c : casos) {
        // A colour dialog remembers its last choice, so without a fresh fixture the second panel
        // row would open on yellow instead of the expected black.
        TearDown();
        SetUp();
        // Black is expected even for the rows whose field is green or red: the dialog opens on its
        // own remembered colour, not on the field's.
        EXPECT_EQ(elegircolor(Form1->*c.accion, c.elegido), negro) << c.nombre;
        EXPECT_EQ(estado().*c.campo, c.esperado) << c.nombre;
        EXPECT_EQ(colores(), c.letras) << c.nombre;
        EXPECT_EQ(fondo(), c.fondo) << c.nombre;
        EXPECT_EQ(memo().puntoinsercion(), 3) << c.nombre;
    }
}

TEST_F(DialogosFormato, cadadialogodecolorguardasupropiocolor) {
    elegircolor(Form1->colorcorrecta, azul);
    EXPECT_EQ(elegircolor(Form1->colorincorrecta, std::nullopt), negro);
    EXPECT_EQ(elegircolor(Form1->calorpanel, std::nullopt), negro);
    EXPECT_EQ(elegircolor(Form1->colorcorrecta, std::nullopt), azul);
}

// The letter e lies past the insertion point but is painted in the old right colour, so it turns
// blue with a and b. The letters d and f were painted black and stay so, although the font colour
// in the state is now green.
TEST_F(DialogosFormato, unaletrasinescribirdelcolorviejotambiencambia) {
    estado().colorfuente = verde;
    memo().recolorear(4, verde, Juzgado::acierto);
    elegircolor(Form1->colorcorrecta, azul);
    EXPECT_EQ(colores(), (std::vector<Color>{azul, azul, rojo, negro, azul, negro}));
}

}  // namespace
