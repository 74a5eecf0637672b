#include "app/ventanas/dibujoqt.h"

#include <QPainter>

DibujoQt::DibujoQt(QWidget* padre, const char* recurso, QRect marco)
    : QWidget(padre), dibujo_(QString::fromLatin1(recurso)) {
    setGeometry(marco);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void DibujoQt::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setClipRect(rect());
    dibujo_.render(&pintor, QRectF(rect()));
}
