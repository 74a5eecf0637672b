#include <gtest/gtest.h>
#include <algorithm>

#include "lessons/tablateclas.h"
#include "resources/dibujo.h"

// The finger mark is a circle centred in its finger's box; the drawing must put that
// finger, not the white ground around the hands, under it.
TEST(Manos, cadacajadededotienesuyemadebajo) {
    const QImage manos = pintar(QStringLiteral(":/imagenes/manos.svg"), {369, 145});
    const std::vector<bool> fondo = fondoabierto(manos);
    const auto esfondo = [&](QPoint p) { return fondo[std::size_t(p.y()) * manos.width() + p.x()]; };
    for (int d = 0; d < 10; ++d) {
        const Punto e = esquinadedo(Dedo(d));
        const QPoint c(e.left + anchocajadedo / 2, e.top + altocajadedo / 2);
        for (const QPoint desvio : {QPoint(0, 0), QPoint(-3, 0), QPoint(3, 0), QPoint(0, -3), QPoint(0, 3)})
            EXPECT_FALSE(esfondo(c + desvio))
                << "finger " << d << " at " << (c + desvio).x() << ", " << (c + desvio).y();
        // A tip, not the middle of a finger: going up, the finger ends inside the box.
        int y = c.y();
        while (y > 0 && !esfondo({c.x(), y})) --y;
        EXPECT_GE(y, std::max(e.top - 1, 0)) << "finger " << d << " runs on above its box";
    }
    // The ground between the hands stays open.
    EXPECT_TRUE(esfondo({176, 10}));
    EXPECT_TRUE(esfondo({176, 130}));
}
