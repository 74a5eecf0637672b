#include <gtest/gtest.h>

#include "lessons/tablateclas.h"
#include "resources/dibujo.h"

// The finger mark is a circle centred in its finger's box; the drawing must put that
// finger, not the white ground around the hands, under it.
TEST(Manos, cadacajadededo_tienesuyemadebajo) {
    const QImage manos = pintar(QStringLiteral(":/imagenes/manos.svg"), {369, 145});
    const std::vector<bool> fondo = fondoabierto(manos);
    const auto esfondo = [&](QPoint p) { return fondo[std::size_t(p.y()) * manos.width() + p.x()]; };
    for (int d = 0; d < 10; ++d) {
        const Punto e = esquinadedo(Dedo(d));
        const QPoint c(e.left + anchocajadedo / 2, e.top + altocajadedo / 2);
        for (const QPoint desvio : {QPoint(0, 0), QPoint(-3, 0), QPoint(3, 0), QPoint(0, -3), QPoint(0, 3)})
            EXPECT_FALSE(esfondo(c + desvio))
                << "finger " << d << " at " << (c + desvio).x() << ", " << (c + desvio).y();
    }
    // The ground between the thumbs and above the middle fingers' neighbours stays open.
    EXPECT_TRUE(esfondo({176, 10}));
    EXPECT_TRUE(esfondo({176, 130}));
}
