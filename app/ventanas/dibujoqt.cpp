#include "app/ventanas/dibujoqt.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace {
QStringList alvuelo;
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
        // Rendered at build time when the picture is drawn at this size at start-up.
        const QString nombre = QFileInfo(QString::fromLatin1(recurso)).completeBaseName();
        QPixmap hecha(QStringLiteral(":/prerender/%1-%2x%3-%4.png")
                          .arg(nombre)
                          .arg(tamano.width())
                          .arg(tamano.height())
                          .arg(fondo.rgba(), 8, 16, QChar(u'0')));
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
    // The sizes resources/CMakeLists.txt renders icons at.
    for (const int lado : {16, 20, 32, 40, 64, 128}) {
        const QString hecho = QStringLiteral(":/prerender/%1-%2x%2-00000000.png")
                                  .arg(QString(nombre).replace(u'/', u'_'))
                                  .arg(lado);
        if (QFile::exists(hecho)) icono.addFile(hecho, QSize(lado, lado));
    }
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
