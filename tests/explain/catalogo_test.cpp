/*
 * Checks the page catalogue of the typing lessons through numpaginas and paginaexplicacion. The
 * tables below hold expected counts and picture coordinates; the tests walk lessons 1 to 20 with
 * pages counted from 0, or look up chosen pages, and compare what comes back. Page texts are held
 * in Windows-1252, so expected phrases pass through a1252 before they are searched for. The tests
 * change nothing they share, so their order does not matter.
 */
#include "explain/catalogo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "texto/texto1252.h"

namespace {

// Slot i belongs to lesson i + 1: slot 0 says that lesson 1 has 8 pages, slot 14 that lesson 15
// has 10. A lesson added to or taken from the course changes this table, the total of 102 and the
// loops' limit of 20 together.
constexpr std::array<std::int32_t, 20> paginasporleccion = {8, 8, 4, 9, 9,  4, 9, 9, 4, 2,
                                                            1, 5, 2, 1, 10, 8, 4, 3, 1, 1};

// The arrow's place over each fingertip of the hand pictures, left hand then right hand.
constexpr std::array<Punto, 10> flechas = {{{8, 96},
                                            {24, 72},
                                            {48, 56},
                                            {72, 56},
                                            {112, 88},
                                            {456, 96},
                                            {440, 72},
                                            {422, 56},
                                            {393, 56},
                                            {350, 88}}};

// Tops of the number, upper, home and lower rows and of the space bar in the keyboard picture.
constexpr std::array<std::int32_t, 5> filasteclado = {177, 189, 202, 215, 227};

bool igual(Punto a, Punto b) {
    return a.left == b.left && a.top == b.top;
}

TEST(CatalogoExplicacion, paginasporleccion) {
    std::int32_t total = 0;
    for (std::int32_t leccion = 1; leccion <= 20; ++leccion) {
        EXPECT_EQ(numpaginas(leccion), paginasporleccion[static_cast<std::size_t>(leccion - 1)]) << leccion;
        total += numpaginas(leccion);
    }
    // The sum of the table, written out apart from it: a count altered in both the catalogue and
    // the table still fails here until this number is changed too.
    EXPECT_EQ(total, 102);
    // Numbers outside the course give 0 pages instead of failing, so a loop over their pages does
    // not run at all.
    for (std::int32_t fuera : {-1, 0, 21, 1000}) EXPECT_EQ(numpaginas(fuera), 0) << fuera;
}

TEST(CatalogoExplicacion, marcasenlosdedosyenlasfilasdelteclado) {
    for (std::int32_t leccion = 1; leccion <= 20; ++leccion)
        for (std::int32_t pagina = 0; pagina < numpaginas(leccion); ++pagina) {
            // The marks are optional: a page without them passes, and only pages that have them
            // are held to the two tables.
            const auto& marcas = paginaexplicacion(leccion, pagina).marcas;
            if (!marcas) continue;
            // The whole point must match one fingertip; a left from one finger with a top from
            // another is refused.
            EXPECT_TRUE(std::any_of(flechas.begin(), flechas.end(),
                                    [&](Punto flecha) { return igual(flecha, marcas->flecha); }))
                << leccion << "/" << pagina;
            // Only the top is compared, since the left varies with the key inside its row: 165 for
            // a and 287 for ñ, both at top 202.
            EXPECT_NE(std::find(filasteclado.begin(), filasteclado.end(), marcas->cuadro.top),
                      filasteclado.end())
                << leccion << "/" << pagina;
        }
}

TEST(CatalogoExplicacion, laultimapaginainvitaaIniciarsinmarcas) {
    // The literal is UTF-8, where ó takes two bytes; unconverted, it would never be found in a
    // text that stores it as one.
    const std::string invitacion = a1252("Pulsa el botón Iniciar para empezar la lección");
    for (std::int32_t leccion = 1; leccion <= 20; ++leccion) {
        // Needs at least one page per lesson. For a lesson of a single page, such as 11, this is 0
        // and the loop over earlier pages has nothing to check.
        const std::int32_t ultima = numpaginas(leccion) - 1;
        const PaginaExplicacion& pagina = paginaexplicacion(leccion, ultima);
        EXPECT_FALSE(pagina.marcas) << leccion;
        EXPECT_NE(pagina.texto.find(invitacion), std::string::npos) << leccion;
        for (std::int32_t anterior = 0; anterior < ultima; ++anterior)
            EXPECT_EQ(paginaexplicacion(leccion, anterior).texto.find(invitacion), std::string::npos)
                << leccion << "/" << anterior;
    }
}

TEST(CatalogoExplicacion, marcasquesesenalan) {
    struct Caso {
        std::int32_t leccion, pagina;
        Punto flecha, cuadro;
        const char* que;
    };
    // Pages count from 0, so {1, 1} is the second page of lesson 1: its arrow stands at left 8,
    // top 96, and its box at left 165, top 202, in the home row.
    const Caso casos[] = {
        {1, 1, {8, 96}, {165, 202}, "a, left little finger"},
        {2, 1, {456, 96}, {287, 202}, "ñ, right little finger"},
        {1, 5, {112, 88}, {206, 227}, "space, left thumb"},
        {5, 7, {112, 88}, {206, 227}, "space, left thumb"},
        {8, 7, {112, 88}, {206, 227}, "space, left thumb"},
        {16, 6, {112, 88}, {217, 227}, "space, left thumb, further right"},
        {2, 5, {350, 88}, {235, 227}, "space, right thumb"},
        {4, 7, {350, 88}, {235, 227}, "space, right thumb"},
        {7, 7, {350, 88}, {235, 227}, "space, right thumb"},
        {15, 8, {350, 88}, {235, 227}, "space, right thumb"},
        {12, 2, {456, 96}, {310, 215}, "right shift for a left-hand capital"},
        {12, 3, {8, 96}, {155, 215}, "left shift for a right-hand capital"},
        {13, 0, {456, 96}, {301, 202}, "acute accent, right little finger"},
    };
    for (const auto& c : casos) {
        const auto& marcas = paginaexplicacion(c.leccion, c.pagina).marcas;
        // ASSERT and not EXPECT: the next lines dereference the marks, which must not happen when
        // there are none.
        ASSERT_TRUE(marcas) << c.que;
        EXPECT_TRUE(igual(marcas->flecha, c.flecha)) << c.que;
        EXPECT_TRUE(igual(marcas->cuadro, c.cuadro)) << c.que;
    }
}

TEST(CatalogoExplicacion, textosenWindows1252) {
    struct Caso {
        std::int32_t leccion, pagina;
        std::size_t bytes;
        const char* final;  // UTF-8
    };
    // The sizes count Windows-1252 bytes, one per accented letter, and a space at the end of a
    // text is part of it, as in lesson 3.
    const Caso casos[] = {
        {1, 0, 230, "de la sigiente manera."},      {3, 0, 228, "(o debieras conocer). "},
        {10, 0, 157, "en el alfabeto nuestro."},    {11, 0, 166, "para empezar la lección"},
        {12, 1, 200, "la letra correspondiente. "}, {14, 0, 230, "la lección y suerte."},
        {16, 1, 162, "para teclas especiales. "},   {20, 0, 197, "la lección y suerte."},
    };
    for (const auto& c : casos) {
        const std::string& texto = paginaexplicacion(c.leccion, c.pagina).texto;
        EXPECT_EQ(texto.size(), c.bytes) << c.leccion << "/" << c.pagina;
        EXPECT_TRUE(texto.ends_with(a1252(c.final))) << c.leccion << "/" << c.pagina;
    }
    EXPECT_EQ(paginaexplicacion(2, 1).texto.find('\xF1'), 14u);  // the ñ of "meñique", one byte
}

}  // namespace
