#include "app/ventanas/acerca.h"

TForm8::TForm8() : QWidget(nullptr, Qt::Tool) {
    setWindowTitle(QStringLiteral("Acerca de..."));
    setFixedSize(ancho, alto);
    move(211, 165);
}
