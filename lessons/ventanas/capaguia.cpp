/*
 * Draws a guide window's judged mark and next-key outlines from cached pixmaps, inside the
 * window's own paint event. The mark's setters record the wanted state in marca_ and queue a
 * single comparison with mostrada_, the state last sent for repainting; where they differ, the old
 * and new rectangles are updated. New outlines skip that queue and update at once. Nothing appears
 * until the window's paint event calls pintar.
 */
#include "lessons/ventanas/capaguia.h"

#include <QPainter>
#include <QWidget>

#include "app/ventanas/colorqt.h"

namespace {

const QColor colorcontorno(255, 128, 0);  // orange: neither the hit nor the error colour by default

QRect rectangulo(const std::optional<Rectangulo>& lugar) {
    if (!lugar) return {};
    // Right and bottom are exclusive: left 10 and right 35 give a width of 25.
    return QRect(lugar->left, lugar->top, lugar->right - lugar->left, lugar->bottom - lugar->top);
}

constexpr qreal ladocirculo = 17;  // the circle's pixels, centred in the finger's 25 x 17 box

}  // namespace

CapaGuia::CapaGuia(QWidget& ventana, Forma forma, Color relleno) : ventana_(ventana), forma_(forma) {
    marca_.relleno = relleno;
    mostrada_ = marca_;
}

void CapaGuia::colocarmarca(const QRect& lugar) {
    if (lugar == marca_.lugar) return;
    marca_.lugar = lugar;
    repintarmarcaluego();
}

void CapaGuia::mostrarmarca(bool visible) {
    if (visible == marca_.visible) return;
    marca_.visible = visible;
    repintarmarcaluego();
}

void CapaGuia::rellenarmarca(Color color) {
    if (color == marca_.relleno) return;
    marca_.relleno = color;
    repintarmarcaluego();
}

void CapaGuia::repintarmarcaluego() {
    // Several setter calls in one round of events share one queued call. With the window as
    // context, Qt drops that call if the window is destroyed first.
    if (pendiente_) return;
    pendiente_ = true;
    QMetaObject::invokeMethod(
        &ventana_, [this] { repintarmarca(); }, Qt::QueuedConnection);
}

void CapaGuia::repintarmarca() {
    // Cleared before the early return below; otherwise a press and release that cancel out would
    // block every later repaint.
    pendiente_ = false;
    // While the mark is hidden in both states, a new place or colour needs no repaint; showing it
    // later makes the states differ.
    const bool igual =
        marca_.visible == mostrada_.visible &&
        (!marca_.visible || (marca_.lugar == mostrada_.lugar && marca_.relleno == mostrada_.relleno));
    if (igual) return;
    QRegion cambio;
    if (mostrada_.visible) cambio += mostrada_.lugar;
    if (marca_.visible) cambio += marca_.lugar;
    mostrada_ = marca_;
    ventana_.update(cambio);
}

void CapaGuia::marcarsiguiente(const MarcasSiguiente& marcas) {
    // An absent outline gives an empty rectangle, which adds nothing to the region.
    const QRegion cambio = QRegion(rectangulo(siguiente_.tecla)) + rectangulo(siguiente_.modificador) +
                           rectangulo(marcas.tecla) + rectangulo(marcas.modificador);
    siguiente_ = marcas;
    ventana_.update(cambio);
}

void CapaGuia::pintar(QPainter& pintor) {
    pintarcontorno(pintor, siguiente_.tecla);
    pintarcontorno(pintor, siguiente_.modificador);
    if (marca_.visible && !marca_.lugar.isEmpty())
        pintor.drawPixmap(marca_.lugar.topLeft(), dibujo(marca_.lugar.size(), false, marca_.relleno));
}

void CapaGuia::pintarcontorno(QPainter& pintor, const std::optional<Rectangulo>& lugar) {
    if (!lugar) return;
    const QRect caja = rectangulo(lugar);
    // An outline has no fill, so the constant 0 lets outlines of one size share a cache entry.
    pintor.drawPixmap(caja.topLeft(), dibujo(caja.size(), true, 0));
}

const QPixmap& CapaGuia::dibujo(QSize tamano, bool contorno, Color relleno) {
    // The lookup inserts a null pixmap for a new key, which is then filled in place. References
    // into a std::map survive later insertions, so the returned one stays valid.
    QPixmap& pixmap = dibujos_[{tamano.width(), tamano.height(), contorno, relleno}];
    if (!pixmap.isNull()) return pixmap;
    const qreal escala = ventana_.devicePixelRatioF();
    pixmap = QPixmap(tamano * escala);
    pixmap.setDevicePixelRatio(escala);
    pixmap.fill(Qt::transparent);
    QPainter pintor(&pixmap);
    pintor.setRenderHint(QPainter::Antialiasing);
    const QRectF caja(QPointF(0, 0), tamano);
    // The outline's 2.5-pixel pen lies inside the box; the mark's 1-pixel line on its pixel centres.
    const qreal medio = contorno ? 1.25 : 0.5;
    if (contorno) {
        pintor.setPen(QPen(colorcontorno, 2.5));
        pintor.setBrush(Qt::NoBrush);
    } else {
        pintor.setPen(QPen(Qt::black, 1));
        pintor.setBrush(colorqt(relleno));
    }
    // In a box 25 wide the mark's circle starts at (25 - 17) / 2 + 0.5 = 4.5 with diameter 16; its
    // 1-pixel line brings it to 17.
    if (forma_ == Forma::circulo)
        pintor.drawEllipse(QRectF((caja.width() - ladocirculo) / 2 + medio, medio, ladocirculo - 2 * medio,
                                  ladocirculo - 2 * medio));
    else
        pintor.drawRoundedRect(caja.adjusted(medio, medio, -medio, -medio), 5, 5);
    return pixmap;
}
