// Renders pictures of the resources at the sizes the windows draw them, at build time, into files
// of bare pixels that the program draws from instead of rendering the SVG at start-up.
// Usage: teclario_prerender <svg folder> <output folder> <name:WxH:AARRGGBB>...
// Each gives <output folder>/<name>-<W>x<H>-<aarrggbb>.pixeles from <svg folder>/<name>.svg, on
// that ground colour, drawn exactly as the program would draw it; a slash in the name becomes "_".
// The file holds the rows of 32-bit pixels top to bottom, in this machine's byte order, with
// nothing else: opaque grounds as QImage::Format_RGB32, others as Format_ARGB32_Premultiplied.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication aplicacion(argc, argv);
    const QStringList argumentos = QGuiApplication::arguments();
    if (argumentos.size() < 3) {
        std::fprintf(stderr,
                     "usage: teclario_prerender <svg folder> <output folder> <name:WxH:AARRGGBB>...\n");
        return 2;
    }
    for (qsizetype i = 3; i < argumentos.size(); ++i) {
        const QStringList partes = argumentos[i].split(u':');
        const QStringList medidas = partes.value(1).split(u'x');
        bool ancho = false, alto = false, color = false;
        const QSize tamano(medidas.value(0).toInt(&ancho), medidas.value(1).toInt(&alto));
        const QRgb fondo = partes.value(2).toUInt(&color, 16);
        const bool bien = partes.size() == 3 && medidas.size() == 2 && ancho && alto && color;
        QSvgRenderer dibujo(argumentos[1] + u'/' + partes.value(0) + QStringLiteral(".svg"));
        if (!bien || tamano.isEmpty() || !dibujo.isValid()) {
            std::fprintf(stderr, "teclario_prerender: cannot render %s\n", qPrintable(argumentos[i]));
            return 1;
        }
        // The formats a pixmap of the program takes on X11: with an alpha channel only when the
        // ground is not opaque.
        QImage imagen(tamano,
                      qAlpha(fondo) == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        imagen.fill(QColor::fromRgba(fondo));
        QPainter pintor(&imagen);
        dibujo.render(&pintor, QRectF(QPointF(0, 0), QSizeF(tamano)));
        pintor.end();
        const QString salida = argumentos[2] + QStringLiteral("/%1-%2x%3-%4.pixeles")
                                                   .arg(QString(partes[0]).replace(u'/', u'_'))
                                                   .arg(tamano.width())
                                                   .arg(tamano.height())
                                                   .arg(fondo, 8, 16, QChar(u'0'));
        QFile fichero(salida);
        const auto bytes = imagen.sizeInBytes();
        if (!fichero.open(QIODevice::WriteOnly) ||
            fichero.write(reinterpret_cast<const char*>(imagen.constBits()), bytes) != bytes) {
            std::fprintf(stderr, "teclario_prerender: cannot write %s\n", qPrintable(salida));
            return 1;
        }
    }
    return 0;
}
