#include "app/ventanas/dibujoqt.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

namespace {

QStringList alvuelo;

// A picture rendered at build time (resources/prerender): bare pixels in the format a pixmap takes
// on X11, stored uncompressed, so the pixmap is drawn straight from the program's own memory with
// nothing decoded, copied or even read until it is drawn (Qt would otherwise scan every pixel for
// transparency). Null when there is none or it is not what its name says.
QPixmap leerprevio(const QString& fichero, QSize tamano, QColor fondo) {
    const QResource recurso(QStringLiteral(":/prerender/") + fichero);
    const qint64 fila = qint64(tamano.width()) * 4;
    if (!recurso.isValid() || recurso.compressionAlgorithm() != QResource::NoCompression ||
        recurso.size() != fila * tamano.height())
        return {};
    return QPixmap::fromImage(
        QImage(recurso.data(), tamano.width(), tamano.height(), fila,
               fondo.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied),
        Qt::NoFormatConversion);
}

QString nombreprevio(const QString& nombre, QSize tamano, QColor fondo) {
    return QStringLiteral("%1-%2x%3-%4.pixeles")
        .arg(QString(nombre).replace(u'/', u'_'))
        .arg(tamano.width())
        .arg(tamano.height())
        .arg(fondo.rgba(), 8, 16, QChar(u'0'));
}

}  // namespace

const QStringList& dibujosalvuelo() {
    return alvuelo;
}

const QPixmap& dibujosvg(const char* recurso, QSize tamano, QColor fondo) {
    static QHash<QString, QPixmap> hechos;
    const QString clave = QStringLiteral("%1@%2x%3#%4")
                              .arg(QString::fromLatin1(recurso))
                              .arg(tamano.width())
                              .arg(tamano.height())
                              .arg(fondo.rgba());
    auto hecho = hechos.find(clave);
    if (hecho == hechos.end()) {
        const QPixmap hecha = leerprevio(
            nombreprevio(QFileInfo(QString::fromLatin1(recurso)).completeBaseName(), tamano, fondo), tamano,
            fondo);
        if (!hecha.isNull()) {
            hecho = hechos.insert(clave, hecha);
            return *hecho;
        }
        alvuelo.append(clave);
        QPixmap pixmap(tamano);
        pixmap.fill(fondo);
        QPainter pintor(&pixmap);
        QSvgRenderer(QString::fromLatin1(recurso)).render(&pintor, QRectF(QPointF(0, 0), QSizeF(tamano)));
        pintor.end();
        hecho = hechos.insert(clave, pixmap);
    }
    return *hecho;
}

QIcon iconosvg(const QString& nombre) {
    // Every size the build rendered it at: those are the ones resources/CMakeLists.txt names.
    static const QStringList previos = QDir(QStringLiteral(":/prerender")).entryList();
    const QString antes = QString(nombre).replace(u'/', u'_') + u'-';
    const QString despues = QStringLiteral("-00000000.pixeles");
    QIcon icono;
    for (const QString& fichero : previos) {
        if (!fichero.startsWith(antes) || !fichero.endsWith(despues)) continue;
        const QStringList lados =
            fichero.mid(antes.size(), fichero.size() - antes.size() - despues.size()).split(u'x');
        if (lados.size() == 2)
            icono.addPixmap(leerprevio(fichero, QSize(lados[0].toInt(), lados[1].toInt()), Qt::transparent));
    }
    if (icono.isNull()) icono.addFile(QStringLiteral(":/imagenes/%1.svg").arg(nombre));
    return icono;
}

void pintarparte(QPainter& pintor, const QPixmap& dibujo, const QRect& zona) {
    const QRect parte = zona & QRect(QPoint(0, 0), dibujo.deviceIndependentSize().toSize());
    const qreal escala = dibujo.devicePixelRatio();
    pintor.drawPixmap(QRectF(parte), dibujo,
                      QRectF(QPointF(parte.topLeft()) * escala, QSizeF(parte.size()) * escala));
}

DibujoQt::DibujoQt(QWidget* padre, const char* recurso, QRect marco) : QWidget(padre), recurso_(recurso) {
    setGeometry(marco);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void DibujoQt::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.drawPixmap(0, 0, dibujosvg(recurso_, size()));
}
