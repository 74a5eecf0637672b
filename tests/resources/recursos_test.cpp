#include <gtest/gtest.h>
#include <QDirIterator>
#include <QSvgRenderer>
#include <algorithm>

#include "resources/dibujo.h"

namespace {

bool vacia(const QImage& imagen) {
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if (qAlpha(imagen.pixel(x, y)) != 0) return false;
    return true;
}

}  // namespace

TEST(Recursos, cadadibujolistadocargaasutamano) {
    const auto lista = dibujoslistados();
    ASSERT_EQ(lista.size(), 31u) << "resources/README.md lists the pictures";
    for (const DibujoListado& d : lista) {
        const QSvgRenderer dibujo(d.recurso);
        EXPECT_TRUE(dibujo.isValid()) << d.recurso.toStdString();
        EXPECT_EQ(dibujo.defaultSize(), d.tamano) << d.recurso.toStdString();
        EXPECT_FALSE(vacia(pintar(d.recurso, d.tamano))) << d.recurso.toStdString();
    }
}

// The windows clip every picture to its frame: whatever a picture draws past its edges would
// be cut off there, a finger or an outline ending in a straight line.
TEST(Recursos, ningundibujosesaledesumarco) {
    for (const DibujoListado& d : dibujoslistados()) {
        const QRect fuera = fueradelmarco(d.recurso, d.tamano);
        EXPECT_TRUE(fuera.isEmpty()) << d.recurso.toStdString() << " runs off its frame to (" << fuera.left()
                                     << ", " << fuera.top() << ") - (" << fuera.right() << ", "
                                     << fuera.bottom() << ")";
    }
}

TEST(Recursos, cadadibujodelprogramaestalistado) {
    const auto lista = dibujoslistados();
    int dibujos = 0;
    for (QDirIterator it(QStringLiteral(":/imagenes"), QDirIterator::Subdirectories); it.hasNext();) {
        const QString recurso = it.next();
        if (it.fileInfo().isDir()) continue;
        ++dibujos;
        EXPECT_TRUE(
            std::any_of(lista.begin(), lista.end(), [&](const auto& d) { return d.recurso == recurso; }))
            << recurso.toStdString() << " is missing from resources/README.md";
    }
    EXPECT_EQ(dibujos, int(lista.size()));
}

// The game draws tank and shot over its field with black keyed out; the pictures bring
// their own transparency and avoid pure black, so they look the same either way.
TEST(Recursos, tanqueydisparosinnegrosobrefondotransparente) {
    for (const char* recurso : {":/imagenes/tanque.svg", ":/imagenes/disparo.svg"}) {
        const QImage imagen = pintar(QString::fromLatin1(recurso), {32, 32});
        EXPECT_EQ(qAlpha(imagen.pixel(0, 0)), 0) << recurso;
        EXPECT_EQ(qAlpha(imagen.pixel(31, 31)), 0) << recurso;
        int negros = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QColor c = imagen.pixelColor(x, y);
                if (c.alpha() == 255 && c.red() < 16 && c.green() < 16 && c.blue() < 16) ++negros;
            }
        EXPECT_EQ(negros, 0) << recurso;
    }
}

// Labels are transparent over the backgrounds: where a window puts a label, a text box or a
// button, its picture must offer plain ground (white inside the boxes; dark in the about window).
TEST(Recursos, losfondosdejanlimpiodondevancontroles) {
    struct Fondo {
        const char* recurso;
        QSize tamano;
        int bajada;  // the window draws the picture this many pixels higher
        bool oscuro;
        std::vector<QRect> controles;
    };
    const auto etiqueta = [](int x, int y) { return QRect(x, y, 12, 13); };
    const Fondo fondos[] = {
        {":/imagenes/fondoinicio.svg",
         {465, 257},
         4,
         false,
         {etiqueta(48, 56),
          etiqueta(48, 88),
          {176, 56, 225, 21},
          {176, 83, 225, 21},
          {40, 120, 129, 73},
          {176, 120, 225, 73}}},
        {":/imagenes/fondoestadisticas.svg",
         {241, 281},
         0,
         false,
         {etiqueta(72, 80),
          etiqueta(123, 80),
          etiqueta(72, 96),
          etiqueta(123, 96),
          etiqueta(72, 112),
          {192, 112, 26, 13},
          etiqueta(72, 128),
          etiqueta(139, 129),
          etiqueta(72, 184),
          etiqueta(128, 184),
          etiqueta(72, 200),
          etiqueta(120, 200),
          etiqueta(72, 216),
          {192, 216, 26, 13},
          etiqueta(72, 232),
          etiqueta(136, 232)}},
        {":/imagenes/fondofinal.svg",
         {265, 329},
         0,
         false,
         {{80, 88, 150, 13}, {80, 104, 150, 13}, {80, 120, 150, 13}, {80, 136, 150, 13}, {80, 200, 161, 65}}},
        {":/imagenes/fondoestadleccion.svg",
         {265, 289},
         0,
         false,
         {{80, 88, 150, 13}, {80, 104, 150, 13}, {80, 120, 150, 13}, {80, 136, 150, 13}, {96, 200, 121, 65}}},
        {":/imagenes/fondoacerca.svg", {433, 257}, 4, true, {{40, 48, 377, 137}, {45, 208, 369, 33}}},
    };
    for (const Fondo& f : fondos) {
        const QImage imagen = pintar(QString::fromLatin1(f.recurso), f.tamano);
        for (const QRect& c : f.controles)
            for (const QPoint esquina : {c.topLeft(), c.topRight(), c.bottomLeft(), c.bottomRight()}) {
                const QRgb pixel = imagen.pixel(esquina + QPoint(0, f.bajada));
                const bool limpio = f.oscuro ? qGray(pixel) < 60 : qGray(pixel) >= 250;
                EXPECT_TRUE(limpio) << f.recurso << " at " << esquina.x() << ", " << esquina.y();
            }
    }
}
