// The pictures rendered at build time: each is read instead of rendered, and is the very picture
// the SVG gives when rendered here.
#include <gtest/gtest.h>
#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include "app/ventanas/dibujoqt.h"

namespace {

TEST(DibujosPrevios, cadadibujoprevioseleeyeselmismo) {
    const QStringList previos = QDir(QStringLiteral(":/prerender")).entryList();
    ASSERT_FALSE(previos.isEmpty());
    const QRegularExpression nombre(QStringLiteral("^(\\w+)-(\\d+)x(\\d+)-([0-9a-f]{8})\\.png$"));
    for (const QString& previo : previos) {
        const auto partes = nombre.match(previo);
        ASSERT_TRUE(partes.hasMatch()) << previo.toStdString();
        const QByteArray recurso = QStringLiteral(":/imagenes/%1.svg").arg(partes.captured(1)).toLatin1();
        const QSize tamano(partes.captured(2).toInt(), partes.captured(3).toInt());
        const QColor fondo = QColor::fromRgba(partes.captured(4).toUInt(nullptr, 16));

        const QImage leido = dibujosvg(recurso.constData(), tamano, fondo).toImage();
        const QString clave = QStringLiteral("%1@%2x%3#%4")
                                  .arg(QString::fromLatin1(recurso))
                                  .arg(tamano.width())
                                  .arg(tamano.height())
                                  .arg(fondo.rgba());
        EXPECT_FALSE(dibujosalvuelo().contains(clave)) << previo.toStdString() << " was rendered, not read";

        QPixmap aqui(tamano);
        aqui.fill(fondo);
        QPainter pintor(&aqui);
        QSvgRenderer(QString::fromLatin1(recurso)).render(&pintor, QRectF(QPointF(0, 0), QSizeF(tamano)));
        pintor.end();
        EXPECT_EQ(leido.convertToFormat(QImage::Format_ARGB32),
                  aqui.toImage().convertToFormat(QImage::Format_ARGB32))
            << previo.toStdString();
    }
}

}  // namespace
