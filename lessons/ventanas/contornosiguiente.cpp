/*
 * Paints the next-key outlines on a child widget that shares the guide window's coordinates.
 * marcarsiguiente stores the new places and requests a repaint of the old and new rectangles; the
 * paint event then reads marcas_ and copies a pixmap cached by size.
 */
#include "lessons/ventanas/contornosiguiente.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

const QColor colorcontorno(255, 128, 0);  // orange: neither the hit nor the error colour by default

QRect rectangulo(const std::optional<Rectangulo>& lugar) {
    if (!lugar) return {};
    return QRect(lugar->left, lugar->top, lugar->right - lugar->left, lugar->bottom - lugar->top);
}

}  // namespace

ContornosSiguiente::ContornosSiguiente(QWidget* ventana, Forma forma, QWidget* marcajuzgada)
    : QWidget(ventana), forma_(forma) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The size is taken once, here, so the window must already have its final size.
    setGeometry(ventana->rect());
    // Qt stacks siblings only, so the judged mark must be a child of the same window.
    stackUnder(marcajuzgada);
}

void ContornosSiguiente::marcarsiguiente(const MarcasSiguiente& marcas) {
    // The old places are read before marcas_ is overwritten, or the previous outlines would stay
    // on screen.
    const QRegion cambio = QRegion(rectangulo(marcas_.tecla)) + rectangulo(marcas_.modificador) +
                           rectangulo(marcas.tecla) + rectangulo(marcas.modificador);
    marcas_ = marcas;
    update(cambio);
}

void ContornosSiguiente::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintarcontorno(pintor, marcas_.tecla);
    pintarcontorno(pintor, marcas_.modificador);
}

void ContornosSiguiente::pintarcontorno(QPainter& pintor, const std::optional<Rectangulo>& lugar) {
    if (!lugar) return;
    const QRect caja = rectangulo(lugar);
    pintor.drawPixmap(caja.topLeft(), dibujo(caja.size()));
}

const QPixmap& ContornosSiguiente::dibujo(QSize tamano) {
    // A size seen for the first time gets a null pixmap, drawn below and kept in the map.
    QPixmap& pixmap = dibujos_[{tamano.width(), tamano.height()}];
    if (!pixmap.isNull()) return pixmap;
    const qreal escala = devicePixelRatioF();
    pixmap = QPixmap(tamano * escala);
    pixmap.setDevicePixelRatio(escala);
    pixmap.fill(Qt::transparent);
    QPainter pintor(&pixmap);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(colorcontorno, 2.5));
    pintor.setBrush(Qt::NoBrush);
    const QRectF caja(QPointF(0, 0), tamano);
    if (forma_ == Forma::circulo) {
        // The judged circle's 17 pixels, centred in the finger's 25 x 17 box.
        const qreal lado = 17;
        // For a width of 25 this starts at 4 + 1.25 = 5.25 with diameter 14.5; the 2.5-pixel pen
        // widens it to 17.
        pintor.drawEllipse(QRectF((caja.width() - lado) / 2 + 1.25, 1.25, lado - 2.5, lado - 2.5));
    } else {
        pintor.drawRoundedRect(caja.adjusted(1.25, 1.25, -1.25, -1.25), 5, 5);
    }
    return pixmap;
}
