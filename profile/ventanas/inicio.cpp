#include "profile/ventanas/inicio.h"

#include <QApplication>
#include <QScreen>

TForm6::TForm6() : QWidget(nullptr, Qt::Tool) {
    setWindowTitle(QStringLiteral("Inicio de Sesión"));
    setFixedSize(ancho, alto);
    move(QApplication::primaryScreen()->geometry().center() - rect().center());
}

void TForm6::mostrar() {
    show();
    raise();
    activateWindow();
}

void TForm6::vaciarcajas() {}
