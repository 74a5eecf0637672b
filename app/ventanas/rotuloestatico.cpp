#include "app/ventanas/rotuloestatico.h"

#include <QPainter>

void RotuloEstatico::paintEvent(QPaintEvent*) {
    if (dispuesto_.text() != text()) {
        dispuesto_.setText(text());
        dispuesto_.setTextFormat(Qt::PlainText);
        dispuesto_.prepare(QTransform(), font());
    }
    QPainter pintor(this);
    pintor.setFont(font());
    pintor.setPen(palette().color(foregroundRole()));
    const QRect dentro = contentsRect();
    const int arriba = dentro.top() + (dentro.height() - fontMetrics().height()) / 2;
    pintor.drawStaticText(dentro.left(), arriba, dispuesto_);
}
