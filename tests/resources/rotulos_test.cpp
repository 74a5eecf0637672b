#include <gtest/gtest.h>

#include "lessons/tablateclas.h"
#include "resources/dibujo.h"

namespace {

bool letra(std::uint8_t vk) {
    return (vk >= 'A' && vk <= 'Z') || vk == 191 || vk == 192;  // with Ç and Ñ
}

// The key's place on the explanation panel.
QRectF mostrada(const Rectangulo& r) {
    const double ex = sitioteclado.width() / 413.0, ey = sitioteclado.height() / 145.0;
    return {sitioteclado.x() + r.left * ex, sitioteclado.y() + r.top * ey, (r.right - r.left) * ex,
            (r.bottom - r.top) * ey};
}

}  // namespace

// The panel shows the keyboard at half its size; a letter legend must still be a bold capital
// of readable size, centred on its key. Capitals 7 pixels tall are type of 9.5 pixels.
TEST(Rotulos, lasletrasdelpanelseleen) {
    const QImage rotulos = partetecladoexplicacion(QStringLiteral("rotulos"), Qt::transparent);
    int letras = 0;
    for (const Tecla& t : tablateclas()) {
        if (!letra(t.vk)) continue;
        ++letras;
        const QRectF tecla = mostrada(t.rectangulo);
        QRect tinta;
        for (int y = int(tecla.top()); y < int(tecla.bottom()); ++y)
            for (int x = int(tecla.left()); x < int(tecla.right()); ++x)
                if (qAlpha(rotulos.pixel(x, y)) > 100) tinta |= QRect(x, y, 1, 1);
        ASSERT_FALSE(tinta.isEmpty()) << "vk " << int(t.vk);
        EXPECT_GE(tinta.height(), 7) << "vk " << int(t.vk);
        EXPECT_LE(std::abs(QRectF(tinta).center().x() + 0.5 - tecla.center().x()), 1.5) << "vk " << int(t.vk);
        EXPECT_LE(std::abs(QRectF(tinta).center().y() + 0.5 - tecla.center().y()), 1.5) << "vk " << int(t.vk);
    }
    EXPECT_EQ(letras, 28);
}
