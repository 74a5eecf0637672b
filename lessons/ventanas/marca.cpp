/*
 * Draws a judged mark as a child widget that lets mouse events through and repaints when its fill
 * colour changes.
 */
#include "lessons/ventanas/marca.h"

#include <QPainter>

#include "app/ventanas/colorqt.h"

Marca::Marca(QWidget* padre, Forma forma, Color relleno) : QWidget(padre), forma_(forma), relleno_(relleno) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // An explicit hide keeps the mark hidden when its parent is shown.
    hide();
}

void Marca::rellenar(Color color) {
    if (relleno_ == color) return;
    relleno_ = color;
    update();
}

void Marca::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(Qt::black, 1));
    pintor.setBrush(colorqt(relleno_));
    if (forma_ == Forma::circulo) {
        // 17 pixels across, centred in the 25 x 17 box.
        const qreal lado = 17;
        // At width 25 the circle starts at 4.5 with diameter 16, so its line ends on whole pixels.
        pintor.drawEllipse(QRectF((width() - lado) / 2 + 0.5, 0.5, lado - 1, lado - 1));
    } else {
        pintor.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    }
}
