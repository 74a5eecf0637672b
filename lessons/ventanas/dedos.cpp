#include "lessons/ventanas/dedos.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "app/ventanas/dibujoqt.h"
#include "app/ventanas/teclassesion.h"
#include "app/ventanas/textoqt.h"
#include "sesion/sesion.h"

TForm4::TForm4() : QWidget(nullptr, Qt::Tool), capa(*this, CapaGuia::Forma::circulo, colorinicialdedo) {
    setWindowTitle(QStringLiteral("Posición de los dedos"));
    setFixedSize(ancho, alto);
}

void TForm4::conectar(Sesion& sesion, MenusPrincipal& menus) {
    sesion_ = &sesion;
    menus_ = &menus;
    setAccessibleDescription(aqt(sesion.guia.descripcion()));
}

// Image1: the hands stretched to 369 x 145, drawn by the window where it is uncovered.
void TForm4::paintEvent(QPaintEvent* evento) {
    QPainter pintor(this);
    pintarparte(pintor, dibujosvg(":/imagenes/manos.svg", QSize(369, 145), Qt::white), evento->rect());
    capa.pintar(pintor);
}

void TForm4::colocarmarca(Punto esquina) {
    capa.colocarmarca(QRect(esquina.left, esquina.top, anchocajadedo, altocajadedo));
}

void TForm4::mostrarmarca() {
    capa.mostrarmarca(true);
    // What the picture marks, in words, for a screen reader; nothing is made when none listens.
    if (QAccessible::isActive() && sesion_) setAccessibleDescription(aqt(sesion_->guia.descripcion()));
}

void TForm4::ocultarmarca() {
    capa.mostrarmarca(false);
}

void TForm4::rellenarmarca(Color color) {
    capa.rellenarmarca(color);
}

void TForm4::closeEvent(QCloseEvent* evento) {
    evento->ignore();
    sesion_->cerrarvista(VistaConmutable::dedos);
}

void TForm4::keyPressEvent(QKeyEvent* evento) {
    entregaralprincipal(*sesion_, *menus_, *evento);
}
