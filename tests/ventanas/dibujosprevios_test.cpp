// The pictures and icons rendered at build time: each is read instead of rendered, and is the very
// picture its SVG gives when rendered here.
#include <gtest/gtest.h>
#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include "app/ventanas/dibujoqt.h"

namespace {

TEST(DibujosPrevios, cadadibujoprevioseleeyeselmismo) {
    const QStringList previos = QDir(QStringLiteral(":/prerender")).entryList();
    // An empty list would let the loop below check nothing and still pass.
    ASSERT_FALSE(previos.isEmpty());
    // The file name holds what is needed to render the picture again: "a_b-16x24-ff00ff00.pixeles"
    // gives the name a/b, a size of 16 wide by 24 high, and opaque green behind it.
    const QRegularExpression partes(QStringLiteral("^(\\w+)-(\\d+)x(\\d+)-([0-9a-f]{8})\\.pixeles$"));
    for (const QString& previo : previos) {
        const auto p = partes.match(previo);
        ASSERT_TRUE(p.hasMatch()) << previo.toStdString();
        const QString nombre = p.captured(1).replace(u'_', u'/');
        const QString recurso = QStringLiteral(":/imagenes/%1.svg").arg(nombre);
        const QSize tamano(p.captured(2).toInt(), p.captured(3).toInt());
        // The eight hex digits are alpha, red, green and blue. fromRgba keeps the alpha, which the
        // QColor constructor taking a QRgb ignores.
        const QColor fondo = QColor::fromRgba(p.captured(4).toUInt(nullptr, 16));

        QImage leido;
        const QIcon icono = iconosvg(nombre);
        if (icono.availableSizes().contains(tamano)) {
            leido = icono.pixmap(tamano)
                        .toImage();  // an icon from its build-time files; one from SVG has no sizes
        } else {
            leido = dibujosvg(recurso.toLatin1().constData(), tamano, fondo).toImage();
            // The colour enters the key as the decimal number arg() makes of a QRgb. The key has
            // to be spelled as the ones in dibujosalvuelo() are, or the check below passes
            // whatever was rendered.
            const QString clave = QStringLiteral("%1@%2x%3#%4")
                                      .arg(recurso)
                                      .arg(tamano.width())
                                      .arg(tamano.height())
                                      .arg(fondo.rgba());
            EXPECT_FALSE(dibujosalvuelo().contains(clave))
                << previo.toStdString() << " was rendered, not read";
        }

        QPixmap aqui(tamano);
        aqui.fill(fondo);
        QPainter pintor(&aqui);
        QSvgRenderer(recurso).render(&pintor, QRectF(QPointF(0, 0), QSizeF(tamano)));
        pintor.end();
        // QImage counts two images of different formats as unequal, so both are brought to the
        // same one first.
        EXPECT_EQ(leido.convertToFormat(QImage::Format_ARGB32),
                  aqui.toImage().convertToFormat(QImage::Format_ARGB32))
            << previo.toStdString();
    }
}

}  // namespace
