#include <gtest/gtest.h>

#include "lessons/guiateclas.h"
#include "lessons/tablateclas.h"
#include "resources/dibujo.h"

namespace {

const QImage& teclado() {
    static const QImage imagen = pintar(QStringLiteral(":/imagenes/teclado.svg"), {413, 145});
    return imagen;
}

bool cara(QPoint p) {
    return qAlpha(teclado().pixel(p)) == 255 && qGray(teclado().pixel(p)) > 200;
}

bool borde(QPoint p) {
    return qAlpha(teclado().pixel(p)) == 255 && qGray(teclado().pixel(p)) < 90;
}

QPoint centro(const Rectangulo& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace

// The window places its mark over exactly the table's rectangle, so the drawn key must
// fill it: face in the middle, the key's own outline on all four edges.
TEST(Teclado, cadarectangulodelatablaenmarcaunatecla) {
    for (const Tecla& t : tablateclas()) {
        const Rectangulo& r = t.rectangulo;
        const QPoint c = centro(r);
        EXPECT_TRUE(cara(c)) << "vk " << int(t.vk) << " centre";
        EXPECT_TRUE(borde({r.left, c.y()})) << "vk " << int(t.vk) << " left edge";
        EXPECT_TRUE(borde({r.right - 1, c.y()})) << "vk " << int(t.vk) << " right edge";
        EXPECT_TRUE(borde({c.x(), r.top})) << "vk " << int(t.vk) << " top edge";
        EXPECT_TRUE(borde({c.x(), r.bottom - 1})) << "vk " << int(t.vk) << " bottom edge";
    }
}

TEST(Teclado, unbordeseparacadatecladesuvecina) {
    const auto teclas = tablateclas();
    int parejas = 0;
    for (std::size_t i = 1; i < teclas.size(); ++i) {
        const Rectangulo& a = teclas[i - 1].rectangulo;
        const Rectangulo& b = teclas[i].rectangulo;
        if (b.left < a.left) continue;  // a new row starts
        ++parejas;
        const int y = (std::max(a.top, b.top) + std::min(a.bottom, b.bottom)) / 2;
        bool hayborde = false;
        for (int x = centro(a).x(); x <= centro(b).x(); ++x) hayborde = hayborde || borde({x, y});
        EXPECT_TRUE(hayborde) << "between vk " << int(teclas[i - 1].vk) << " and vk " << int(teclas[i].vk);
    }
    EXPECT_EQ(parejas, 43);  // 13 + 11 + 10 + 9 neighbours in the four rows
}

// The window writes the 45 legends as labels over the blank keys: each label's first
// character must land on a key face, not on a border or the keyboard's body.
TEST(Teclado, cadarotulocaesobrelacaradeunatecla) {
    for (const Rotulo& r : rotulos()) {
        const QPoint esquina(r.posicion.left, r.posicion.top);
        EXPECT_TRUE(cara(esquina + QPoint(1, 1)) && cara(esquina + QPoint(3, 7)) &&
                    cara(esquina + QPoint(1, 12)))
            << "Label" << r.etiqueta;
    }
}
