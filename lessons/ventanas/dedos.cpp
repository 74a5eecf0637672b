#include "lessons/ventanas/dedos.h"

#include <QCloseEvent>
#include <QLabel>

#include "app/ventanas/dibujoqt.h"
#include "app/ventanas/teclassesion.h"
#include "lessons/ventanas/contornosiguiente.h"
#include "lessons/ventanas/marca.h"
#include "sesion/sesion.h"

TForm4::TForm4() : QWidget(nullptr, Qt::Tool) {
    setWindowTitle(QStringLiteral("Posición de los dedos"));
    setFixedSize(ancho, alto);
    // Image1: the hands stretched to 369 x 145.
    auto* Image1 = new QLabel(this);
    Image1->setPixmap(dibujosvg(":/imagenes/manos.svg", QSize(369, 145), Qt::white));
    Image1->setGeometry(0, 0, 369, 145);
    Shape1 = new Marca(this, Marca::Forma::circulo, colorinicialdedo);
    Shape1->setGeometry(esquinainicialdedo.left, esquinainicialdedo.top, anchocajadedo, altocajadedo);
    contornos = new ContornosSiguiente(this, ContornosSiguiente::Forma::circulo, Shape1);
}

void TForm4::conectar(Sesion& sesion, MenusPrincipal& menus) {
    sesion_ = &sesion;
    menus_ = &menus;
}

void TForm4::colocarmarca(Punto esquina) {
    Shape1->move(esquina.left, esquina.top);
}

void TForm4::mostrarmarca() {
    Shape1->show();
}

void TForm4::ocultarmarca() {
    Shape1->hide();
}

void TForm4::rellenarmarca(Color color) {
    Shape1->rellenar(color);
}

void TForm4::closeEvent(QCloseEvent* evento) {
    evento->ignore();
    sesion_->cerrarvista(VistaConmutable::dedos);
}

void TForm4::keyPressEvent(QKeyEvent* evento) {
    entregaralprincipal(*sesion_, *menus_, *evento);
}
