/*
 * Checks the panel that explains a lesson before its exercise: what it shows at creation, where
 * its controls sit, paging, the start of the exercise, and whether the texts fit. The tests set
 * the lesson in the session and press the panel's real buttons, then compare the controls with the
 * page catalogue. For the marks and the text they also count pixels in a picture of Form2, so a
 * control that is placed well but covered or not drawn is noticed.
 */
#include <QLabel>
#include <QPushButton>

#include "app/ventanas/panel.h"
#include "app/ventanas/principal.h"
#include "app/ventanas/textoqt.h"
#include "explain/catalogo.h"
#include "ventanas/entornoventanas.h"
#include "ventanas/pixeles.h"

namespace {

using C = ControlExplicacion;

class Explicaciones : public EntornoVentanas {
  protected:
    PanelExplicacionQt& panel() { return *Form2->explicacionqt; }
    QWidget& control(C c) { return *panel().control(c); }
    // Only for controls that are push buttons: the static_cast does not check the type.
    void pulsar(C boton) { static_cast<QPushButton&>(control(boton)).click(); }
    void entrar(std::int32_t leccion) {
        sesion().estado.leccion = leccion;
        sesion().explicacion.mostrarexplicacion(leccion);
    }
};

// Strict enough to leave out pale, blended edges: (255, 0, 0) counts as red, (255, 128, 128) does
// not.
bool rojo(QColor c) {
    return c.red() > 180 && c.green() < 90 && c.blue() < 90;
}

TEST_F(Explicaciones, titulodesdelacreacion) {
    EXPECT_TRUE(panel().isVisible());
    EXPECT_TRUE(control(C::Image12).isVisible());
    for (C c : {C::Button3, C::Button4, C::Button5, C::imanoi, C::iteclado, C::iflecha, C::icuadro})
        EXPECT_FALSE(control(c).isVisible()) << static_cast<int>(c);
    EXPECT_FALSE(panel().lexplicacion->isVisible());
}

TEST_F(Explicaciones, sitiosfijosaunqueseensanchelaventana) {
    Form2->resize(1000, TForm2::altodiseno);
    entrar(1);
    struct Caso {
        C control;
        QRect marco;
    };
    // The text box is placed in the window's coordinates and the images and buttons in the
    // panel's. With the panel at (8, 88), the box at (144, 96) lies at (136, 8) inside it.
    const Caso casos[] = {
        {C::pexplicacion, {8, 88, 521, 249}}, {C::lexplicacion, {144, 96, 209, 145}},
        {C::imanoi, {16, 104, 113, 137}},     {C::imanod, {352, 104, 113, 137}},
        {C::iteclado, {136, 160, 209, 81}},   {C::Image12, {0, 0, 521, 249}},
        {C::Button3, {456, 216, 57, 25}},     {C::Button4, {488, 136, 25, 25}},
        {C::Button5, {488, 176, 25, 25}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(control(c.control).geometry(), c.marco) << static_cast<int>(c.control);
}

// Paging moves the marks of the catalogue and the learner sees them red, or hides them on a page
// without marks; the page text lies over the panel.
TEST_F(Explicaciones, paginarmuestralasmarcasdecadapagina) {
    entrar(12);
    // One press is made for each entry, so each page listed has to be next to the one before it.
    // The final 2 is reached by going back from 3.
    for (int pagina : {1, 2, 3, 2}) {
        if (pagina > sesion().explicacion.pagina())
            pulsar(C::Button4);
        else
            pulsar(C::Button5);
        ASSERT_EQ(sesion().explicacion.pagina(), pagina);
        const PaginaExplicacion& esperada = paginaexplicacion(12, pagina);
        // Only the start is compared, because an invitation to the next page may follow the
        // catalogue's text.
        EXPECT_TRUE(panel().lexplicacion->text().startsWith(aqt(esperada.texto)));
        if (!esperada.marcas) {
            EXPECT_FALSE(control(C::iflecha).isVisible()) << pagina;
            EXPECT_FALSE(control(C::icuadro).isVisible()) << pagina;
            continue;
        }
        const QPoint flecha(esperada.marcas->flecha.left, esperada.marcas->flecha.top);
        const QPoint cuadro(esperada.marcas->cuadro.left, esperada.marcas->cuadro.top);
        EXPECT_EQ(control(C::iflecha).pos(), flecha);
        EXPECT_EQ(control(C::icuadro).pos(), cuadro);
        const QImage imagen = vista(*Form2);
        const QPoint enventana = panel().pos();
        // The marks' positions are relative to the panel but the picture is of the whole window,
        // so the panel's position is added. The arrow's area has 17 * 49 = 833 pixels and the
        // box's 13 * 12 = 156; more than 60 red ones in each show that the mark is really drawn.
        EXPECT_GT(cuantos(imagen, QRect(flecha + enventana, QSize(17, 49)), rojo), 60) << pagina;
        EXPECT_GT(cuantos(imagen, QRect(cuadro + enventana, QSize(13, 12)), rojo), 60) << pagina;
        EXPECT_GT(cuantos(imagen, panel().lexplicacion->geometry(), oscuro), 100) << "the text shows";
    }
    // Pages count from 0, so the last is the number of pages less one. From page 2, twelve presses
    // would count up to 14 if nothing stopped them at the last page.
    const int ultima = numpaginas(12) - 1;
    for (int i = 0; i < 12; ++i) pulsar(C::Button4);
    EXPECT_EQ(sesion().explicacion.pagina(), ultima);
    EXPECT_FALSE(control(C::iflecha).isVisible());
    EXPECT_FALSE(control(C::icuadro).isVisible());
}

TEST_F(Explicaciones, iniciardaelfocoaltexto) {
    entrar(1);
    pulsar(C::Button3);
    EXPECT_TRUE(Form2->Memo1->isVisible());
    EXPECT_FALSE(panel().isVisible());
    EXPECT_FALSE(panel().lexplicacion->isVisible());
    EXPECT_TRUE(sesion().ejercicioactivo);
    // The focus may arrive only once events are processed, so it is waited for.
    ESPERAR_QUE(Form2->Memo1->hasFocus());
}

// Every page, with its invitation to the next one, is whole inside the text box in the font the
// box has on this system.
TEST_F(Explicaciones, cadapaginacabeensucaja) {
    const QLabel& caja = *panel().lexplicacion;
    int paginas = 0;
    for (std::int32_t leccion = 1; leccion <= 20; ++leccion) {
        entrar(leccion);
        for (std::int32_t pagina = 0; pagina < numpaginas(leccion); ++pagina) {
            // mostrarpagina gives back the page it shows; a different number would mean that the
            // text measured below belongs to another page.
            ASSERT_EQ(sesion().explicacion.mostrarpagina(leccion, pagina), pagina);
            EXPECT_LE(caja.heightForWidth(caja.width()), caja.height())
                << "lesson " << leccion << " page " << pagina << ": " << caja.text().toStdString();
            ++paginas;
        }
    }
    // The total guards the loops themselves: a lesson that reported no pages would otherwise pass
    // without being measured.
    EXPECT_EQ(paginas, 102);
}

}  // namespace
