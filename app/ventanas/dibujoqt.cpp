#include "app/ventanas/dibujoqt.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

const QPixmap& dibujosvg(const char* recurso, QSize tamano, QColor fondo) {
    static QHash<QString, QPixmap> hechos;
    const QString clave = QStringLiteral("%1@%2x%3#%4")
                              .arg(QString::fromLatin1(recurso))
                              .arg(tamano.width())
                              .arg(tamano.height())
                              .arg(fondo.rgba());
    auto hecho = hechos.find(clave);
    if (hecho == hechos.end()) {
        QPixmap pixmap(tamano);
        pixmap.fill(fondo);
        QPainter pintor(&pixmap);
        QSvgRenderer(QString::fromLatin1(recurso)).render(&pintor, QRectF(QPointF(0, 0), QSizeF(tamano)));
        pintor.end();
        hecho = hechos.insert(clave, pixmap);
    }
    return *hecho;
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
