/*
 * Drives the display settings through scripted dialogs and a text view held in memory, then checks
 * three results: the session's settings, the look of each character, and how often preferences
 * were saved and the text focused. Colour commands recolour characters by their present colour,
 * while the font command changes the whole text but keeps the colours of judged characters. The
 * fixture joins these pieces over one shared SessionState.
 */
#include "app/formato.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <vector>

#include "tests/app/vistaformatomemoria.h"

namespace {

constexpr Color negro = rgb(0, 0, 0);
constexpr Color fuente = rgb(0, 0, 128);
constexpr Color bien = rgb(0, 128, 0);
constexpr Color mal = rgb(255, 0, 0);
constexpr Color azul = rgb(0, 0, 255);
constexpr Color gris = rgb(128, 128, 128);
constexpr Color blanco = rgb(255, 255, 255);

// What the learner picks at each opening; empty: cancel.
struct SelectorGuionado : SelectorColor {
    std::deque<std::optional<Color>> respuestas;
    std::vector<Color> iniciales;  // the colour each opening showed

    // A cancelled dialog returns the colour it opened on, so the caller cannot tell it from
    // choosing that colour again. Each opening uses up one answer, and a test must queue as many
    // as it makes: front() on an empty queue is undefined.
    Color elegir(Color inicial) override {
        iniciales.push_back(inicial);
        const std::optional<Color> r = respuestas.front();
        respuestas.pop_front();
        return r.value_or(inicial);
    }
};

struct DialogoFuenteGuionado : DialogoFuente {
    Fuente elegida;
    std::int32_t tamanopresentado = 0;
    Color colorpresentado = 0;

    // Keeps what the dialog was opened with, so that a test can compare it with the settings of
    // that moment.
    Fuente mostrar(std::int32_t tamano, Color color) override {
        tamanopresentado = tamano;
        colorpresentado = color;
        return elegida;
    }
};

struct PreferenciasPrueba : DestinoPreferencias {
    int guardados = 0;
    void guardarpreferencias() override { ++guardados; }
};

// The main window's display settings over a half-typed text, cursor at 3.
struct Montaje {
    Montaje() {
        estado.tamano = 10;
        estado.colorfuente = fuente;
        estado.colorbien = bien;
        estado.colormal = mal;
        estado.colorpanel = blanco;
        vista.punto = 3;
    }

    SessionState estado;
    // Grey belongs to none of the settings, so it shows whether a command picks characters by a
    // given colour or takes all that are not judged.
    VistaFormatoMemoria vista{{bien, mal, fuente, bien, fuente, mal, gris}};
    DialogoFuenteGuionado dialogofuente;
    SelectorGuionado panel, correcta, incorrecta;
    PreferenciasPrueba preferencias;
    // Declared last because it is built from the members above. It works on them by reference: the
    // tests change the state and queue the answers after it is made.
    Formato formato{estado, vista, dialogofuente, panel, correcta, incorrecta, preferencias};
};

// Both commands follow one rule, so the table holds pointers to the command, its dialog and its
// setting. With blue chosen for hits, the characters at 0 and 3 change and the rest stay, grey
// included.
TEST(Formato, nuevocolordeletrarecoloreasolosuviejocolor) {
    struct Caso {
        const char* nombre;
        void (Formato::*mando)();
        SelectorGuionado Montaje::*dialogo;
        Color SessionState::*colorletra;
        std::vector<Color> colores;
    };
    const Caso casos[] = {
        {"correct",
         &Formato::colorcorrectaClick,
         &Montaje::correcta,
         &SessionState::colorbien,
         {azul, mal, fuente, azul, fuente, mal, gris}},
        {"wrong",
         &Formato::colorincorrectaClick,
         &Montaje::incorrecta,
         &SessionState::colormal,
         {bien, azul, fuente, bien, fuente, azul, gris}},
    };
    for (const Caso& c : casos) {
        Montaje m;
        (m.*c.dialogo).respuestas = {azul};
        (m.formato.*c.mando)();
        EXPECT_EQ(m.estado.*c.colorletra, azul) << c.nombre;
        EXPECT_EQ(m.vista.colores, c.colores) << c.nombre;
        // The recolouring must leave the cursor where the learner was typing, and the text gets
        // the keyboard back once.
        EXPECT_EQ(m.vista.punto, 3) << c.nombre;
        EXPECT_EQ(m.vista.focos, 1) << c.nombre;
        EXPECT_EQ(m.preferencias.guardados, 1) << c.nombre;
    }
}

// A character's colour is all that marks it as a hit. When untyped text has the same colour as
// hits, the two cannot be told apart and both turn blue.
TEST(Formato, uncaracternotecleadodelcolorviejotambiensecambia) {
    Montaje m;
    m.estado.colorfuente = bien;
    m.vista.colores = {bien, mal, bien, bien};  // the last two are untyped
    m.correcta.respuestas = {azul};
    m.formato.colorcorrectaClick();
    EXPECT_EQ(m.vista.colores, (std::vector<Color>{azul, mal, azul, azul}));
}

// A choice is compared with the colour its dialog last held, black at first, and not with the
// setting. The openings therefore show black, black, blue, blue, and the last blue changes nothing
// although the setting is back to `bien`.
TEST(Formato, cadadialogodecolorguardasupropiocolorynoempiezaporlosajustes) {
    Montaje m;
    m.correcta.respuestas = {negro, azul, std::nullopt, azul};
    m.incorrecta.respuestas = {gris};

    m.formato.colorcorrectaClick();  // black at the first opening: no change
    EXPECT_EQ(m.estado.colorbien, bien);
    m.formato.colorcorrectaClick();
    EXPECT_EQ(m.estado.colorbien, azul);
    m.estado.colorbien = bien;  // as a sign-in would load it
    m.vista.colores[0] = bien;
    m.formato.colorcorrectaClick();  // cancelled
    EXPECT_EQ(m.estado.colorbien, bien);
    m.formato.colorcorrectaClick();  // the colour it opened on chosen again: no change
    EXPECT_EQ(m.estado.colorbien, bien);
    EXPECT_EQ(m.vista.colores[0], bien);
    EXPECT_EQ(m.correcta.iniciales, (std::vector<Color>{negro, negro, azul, azul}));

    // This dialog still opens on black after the other one has moved to blue: they share no
    // colour.
    m.formato.colorincorrectaClick();
    EXPECT_EQ(m.incorrecta.iniciales, (std::vector<Color>{negro}));
    EXPECT_EQ(m.estado.colormal, gris);
    // Four openings of one dialog and one of the other: preferences are saved after each, changed
    // or not.
    EXPECT_EQ(m.preferencias.guardados, 5);
}

// The panel's dialog also starts from its own black, so choosing black first leaves the white
// setting alone. A change reaches the background and no character, and a cancelled opening still
// saves and returns the focus.
TEST(Formato, colordelpanelsoloalcambiar) {
    Montaje m;
    m.panel.respuestas = {negro, gris, std::nullopt};
    m.formato.calorpanelClick();
    EXPECT_EQ(m.estado.colorpanel, blanco);
    EXPECT_EQ(m.vista.fondo, negro);  // never set
    m.formato.calorpanelClick();
    EXPECT_EQ(m.estado.colorpanel, gris);
    EXPECT_EQ(m.vista.fondo, gris);
    m.formato.calorpanelClick();
    EXPECT_EQ(m.estado.colorpanel, gris);
    EXPECT_EQ(m.preferencias.guardados, 3);
    EXPECT_EQ(m.vista.focos, 3);
    EXPECT_EQ(m.vista.colores, (std::vector<Color>{bien, mal, fuente, bien, fuente, mal, gris}));
}

// Unlike the colour dialogs, this one opens on the current settings. The new colour goes to every
// character that has neither the hit nor the error colour, so the grey one turns blue as well.
TEST(Formato, formatodelpanelconservalosjuzgadosycambiaelresto) {
    Montaje m;
    m.dialogofuente.elegida = {14, azul, {.negrita = true, .tachado = true}, 238};
    m.formato.fpanelClick();
    EXPECT_EQ(m.dialogofuente.tamanopresentado, 10);
    EXPECT_EQ(m.dialogofuente.colorpresentado, fuente);
    EXPECT_EQ(m.estado.tamano, 14);
    EXPECT_EQ(m.estado.colorfuente, azul);
    EXPECT_EQ(m.vista.colores, (std::vector<Color>{bien, mal, azul, bien, azul, mal, azul}));
    // Judged characters keep their colour but nothing else: size, style and character set must
    // reach them too.
    for (std::size_t i = 0; i < m.vista.colores.size(); ++i) {
        EXPECT_EQ(m.vista.tamanos[i], 14) << i;
        EXPECT_TRUE(m.vista.estilos[i].negrita && m.vista.estilos[i].tachado) << i;
        EXPECT_FALSE(m.vista.estilos[i].cursiva || m.vista.estilos[i].subrayado) << i;
        EXPECT_EQ(m.vista.juegos[i], 238) << i;
    }
    EXPECT_EQ(m.vista.punto, 3);
    EXPECT_EQ(m.vista.focos, 1);
    EXPECT_EQ(m.preferencias.guardados, 1);
}

// With no characters to recolour, the commands must still store the settings, save once each and
// leave the cursor at 0.
TEST(Formato, textovaciosologuardaajustes) {
    Montaje m;
    m.vista.colores.clear();
    m.vista.punto = 0;
    m.dialogofuente.elegida = {12, gris, {}, 0};
    m.correcta.respuestas = {azul};
    m.formato.fpanelClick();
    m.formato.colorcorrectaClick();
    EXPECT_EQ(m.estado.tamano, 12);
    EXPECT_EQ(m.estado.colorbien, azul);
    EXPECT_EQ(m.vista.punto, 0);
    EXPECT_EQ(m.preferencias.guardados, 2);
}

}  // namespace
