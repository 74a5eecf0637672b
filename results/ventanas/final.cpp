#include "results/ventanas/final.h"

#include <QApplication>
#include <QScreen>

#include "app/ventanas/formularios.h"
#include "app/ventanas/panel.h"
#include "app/ventanas/principal.h"

TForm7::TForm7()
    : QWidget(nullptr, Qt::Dialog),
      perfil(Form1->almacen, Form1->estado),
      fin(Form1->estado, perfil, *this, *this) {
    setWindowTitle(QStringLiteral("Lección finalizada"));
    setFixedSize(ancho, alto);
    move(QApplication::primaryScreen()->geometry().center() - rect().center());
}

void TForm7::mostrarventana() {
    show();
    raise();
    activateWindow();
}

void TForm7::ocultarventana() {
    hide();
}

void TForm7::ponertexto(EtiquetaFinal, const std::string&) {}

void TForm7::ponerveredicto(const std::string&) {}

void TForm7::habilitarsiguiente(bool) {}

void TForm7::mostrarexplicacion(std::int32_t leccion) {
    Form2->mostrarexplicacion(leccion);
}

std::string TForm7::ficheroelegido() const {
    return Form1->ficheroelegido();
}

void TForm7::cargartexto(const std::string& ruta) {
    Form2->cargartexto(ruta);
}
