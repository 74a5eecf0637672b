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

bool cara(QPoint p) {
    // On black, so a face's blended rim reads as its edge.
    static const QImage caras = partetecladoexplicacion(QStringLiteral("teclas"), Qt::black);
    return qAlpha(caras.pixel(p)) == 255 && qGray(caras.pixel(p)) > 170;
}

// How far the key face under p reaches along paso before a border stops it.
int alcance(QPoint p, QPoint paso) {
    int n = 0;
    while (cara(p + paso * (n + 1))) ++n;
    return n;
}

// The square is drawn over the keyboard picture: the key it names must lie under it, its
// borders close to the square's edges (wide keys reach beyond the square sideways). The
// scans run over the key faces alone, since the legends fill the middle of the keys.
TEST(Explicacion, cadacuadroenmarcaunatecla) {
    for (const MarcasPagina& m : marcascatalogo()) {
        const QPoint c = centrocuadro(m.cuadro);
        const QRect cuadro(QPoint(m.cuadro.left, m.cuadro.top), tamanocuadro);
        const std::string donde = std::to_string(m.cuadro.left) + ", " + std::to_string(m.cuadro.top);
        ASSERT_TRUE(cara(c)) << "square at " << donde;
        const QPoint abajo = c + QPoint(0, 3), derecha = c + QPoint(2, 0);
        const int izquierda = abajo.x() - alcance(abajo, {-1, 0}),
                  diestra = abajo.x() + alcance(abajo, {1, 0});
        const int arriba = derecha.y() - alcance(derecha, {0, -1}),
                  fondo = derecha.y() + alcance(derecha, {0, 1});
        if (diestra - izquierda < 16) {
            EXPECT_LE(std::abs(izquierda - cuadro.left()), 2) << "square at " << donde;
            EXPECT_LE(std::abs(diestra - cuadro.right()), 2) << "square at " << donde;
        }
        EXPECT_LE(std::abs(arriba - cuadro.top()), 2) << "square at " << donde;
        EXPECT_LE(std::abs(fondo - cuadro.bottom()), 2) << "square at " << donde;
    }
}

// The arrow's tip touches a fingertip: hand just under the tip, none a little above it.
TEST(Explicacion, cadaflechatocaunayema) {
    for (const MarcasPagina& m : marcascatalogo()) {
        const QPoint punta = puntaflecha(m.flecha);
        const std::string donde = std::to_string(m.flecha.left) + ", " + std::to_string(m.flecha.top);
        EXPECT_TRUE(mano(punta)) << "arrow at " << donde;
        EXPECT_TRUE(mano(punta + QPoint(0, 2))) << "arrow at " << donde;
        EXPECT_FALSE(mano(punta - QPoint(0, 5))) << "arrow at " << donde << " points into the finger";
    }
}

// The panel places the arrow by its box; the drawing's point must be the box's bottom centre.
TEST(Explicacion, lapuntadelaflechaestaabajoenmedio) {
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
