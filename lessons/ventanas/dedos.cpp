#include "lessons/ventanas/dedos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QScreen>

#include "app/ventanas/dibujoqt.h"
#include "app/ventanas/formularios.h"
#include "app/ventanas/panel.h"
#include "app/ventanas/principal.h"
#include "lessons/ventanas/contornosiguiente.h"
#include "lessons/ventanas/marca.h"
#include "lessons/ventanas/teclado.h"

TForm4::TForm4() : QWidget(nullptr, Qt::Tool) {
    setWindowTitle(QStringLiteral("Posición de los dedos"));
    setFixedSize(ancho, alto);
    // Image1: the hands stretched to 369 x 145.
    auto* Image1 = new QLabel(this);
    Image1->setPixmap(dibujosvg(":/imagenes/manos.svg", QSize(369, 145), Qt::white));
    Image1->setGeometry(0, 0, 369, 145);
    Shape1 = new Marca(this, Marca::Forma::circulo, colorinicialdedo);
    Shape1->setGeometry(esquinainicialdedo.left, esquinainicialdedo.top, anchocajadedo, altocajadedo);
    guia_ = std::make_unique<Guia>(*Form3, *this, Form2->motor.anterior());
    // Each window owns its outline layer.
    siguiente_ = std::make_unique<GuiaSiguiente>(
        *new ContornosSiguiente(Form3, ContornosSiguiente::Forma::redondeada, Form3->Shape1),
        *new ContornosSiguiente(this, ContornosSiguiente::Forma::circulo, Shape1));
    Form2->motor.seguidopor(*siguiente_);

    const ColocacionGuia colocacion =
        colocacionguia(Form1->height(), Form2->height(), Form3->frameGeometry().width(),
                       frameGeometry().width(), QApplication::primaryScreen()->geometry().width());
    Form3->move(colocacion.teclado.left, colocacion.teclado.top);
    move(colocacion.dedos.left, colocacion.dedos.top);
}

TForm4::~TForm4() = default;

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
    hide();
    Form1->marcar(VistaConmutable::dedos, false);
}

void TForm4::keyPressEvent(QKeyEvent* evento) {
    entregaralprincipal(*evento);
}
