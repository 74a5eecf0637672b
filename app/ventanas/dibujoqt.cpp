#include "app/ventanas/dibujoqt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QStringList alvuelo;

// A picture rendered at build time, read as PNG and nothing else: left to guess, Qt would load
// every image plugin to ask each whether it knows the file.
QPixmap leerpng(const QString& ruta) {
    QImageReader lector(ruta, "PNG");
    lector.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(lector.read());
}

// The picture rendered at build time at that size on that ground; null when there is none.
QPixmap previo(const QString& nombre, QSize tamano, QColor fondo) {
    const QString ruta = QStringLiteral(":/prerender/%1-%2x%3-%4.png")
                             .arg(nombre)
                             .arg(tamano.width())
                             .arg(tamano.height())
                             .arg(fondo.rgba(), 8, 16, QChar(u'0'));
    return QFile::exists(ruta) ? leerpng(ruta) : QPixmap();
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
        const QPixmap hecha =
            previo(QFileInfo(QString::fromLatin1(recurso)).completeBaseName(), tamano, fondo);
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
    QIcon icono;
    // Every size the build rendered it at: those are the ones resources/CMakeLists.txt names.
    const QDir previos(QStringLiteral(":/prerender"),
                       QString(nombre).replace(u'/', u'_') + QStringLiteral("-*-00000000.png"));
    for (const QFileInfo& fichero : previos.entryInfoList()) icono.addPixmap(leerpng(fichero.filePath()));
    if (icono.isNull()) icono.addFile(QStringLiteral(":/imagenes/%1.svg").arg(nombre));
    return icono;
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
