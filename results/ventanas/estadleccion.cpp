#include "results/ventanas/estadleccion.h"

#include "app/ventanas/formularios.h"
#include "app/ventanas/principal.h"

TForm10::TForm10() : QWidget(nullptr, Qt::Tool), estadleccion(Form1->almacen, Form1->estado, *this) {
    setWindowTitle(QStringLiteral("Estadísticas de la lección"));
    setFixedSize(ancho, alto);
}

void TForm10::mostrarventana() {
    show();
    raise();
    activateWindow();
}

void TForm10::ocultarventana() {
    hide();
}

void TForm10::ponertexto(EtiquetaLeccion, const std::string&) {}
