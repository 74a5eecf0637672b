#include <gtest/gtest.h>

#include "resources/dibujo.h"

namespace {

const QImage& panel() {
    static const QImage imagen = panelexplicacion();
    return imagen;
}

bool mano(QPoint p) {
    return qAlpha(panel().pixel(p)) > 200;
}

}  // namespace

TEST(Explicacion, elcatalogotienemarcas) {
    EXPECT_GE(marcascatalogo().size(), 40u);
}

// The square is drawn over the keyboard picture; the key it names must lie under it.
TEST(Explicacion, cadacuadro_tieneunateclabajosucentro) {
    for (const MarcasPagina& m : marcascatalogo()) {
        const QPoint c = centrocuadro(m.cuadro);
        const QRgb pixel = panel().pixel(c);
        EXPECT_TRUE(qAlpha(pixel) == 255 && qGray(pixel) > 170)
            << "square at " << m.cuadro.left << ", " << m.cuadro.top << " gray " << qGray(pixel);
    }
}

// The arrow's tip touches a fingertip: hand just under the tip, none a little above it.
TEST(Explicacion, cadaflecha_tocaunayema) {
    for (const MarcasPagina& m : marcascatalogo()) {
        const QPoint punta = puntaflecha(m.flecha);
        const std::string donde = std::to_string(m.flecha.left) + ", " + std::to_string(m.flecha.top);
        EXPECT_TRUE(mano(punta)) << "arrow at " << donde;
        EXPECT_TRUE(mano(punta + QPoint(0, 2))) << "arrow at " << donde;
        EXPECT_FALSE(mano(punta - QPoint(0, 5))) << "arrow at " << donde << " points into the finger";
    }
}

// The panel places the arrow by its box; the drawing's point must be the box's bottom centre.
TEST(Explicacion, lapuntadelaflecha_estaabajoenmedio) {
    const QImage flecha = pintar(QStringLiteral(":/imagenes/flecha.svg"), tamanoflecha);
    int abajo = -1, izquierda = flecha.width(), derecha = -1;
    for (int y = 0; y < flecha.height(); ++y)
        for (int x = 0; x < flecha.width(); ++x)
            if (qAlpha(flecha.pixel(x, y)) > 128) abajo = y;
    for (int x = 0; x < flecha.width(); ++x)
        if (qAlpha(flecha.pixel(x, abajo)) > 128)
            izquierda = std::min(izquierda, x), derecha = std::max(derecha, x);
    EXPECT_GE(abajo, tamanoflecha.height() - 3);
    EXPECT_LE(izquierda, tamanoflecha.width() / 2);
    EXPECT_GE(derecha, tamanoflecha.width() / 2);
}
