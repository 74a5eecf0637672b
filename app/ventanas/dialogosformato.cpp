#include "app/ventanas/dialogosformato.h"

#include <QColorDialog>
#include <QFontDialog>

#include "app/ventanas/colorqt.h"

Fuente DialogoFuenteQt::mostrar(std::int32_t tamano, Color color) {
    if (tamano > 0) fuente_.setPointSize(tamano);
    bool aceptado = false;
    const QFont elegida = QFontDialog::getFont(&aceptado, fuente_, nullptr, QString());
    if (aceptado) fuente_ = elegida;
    Fuente fuente;
    fuente.tamano = fuente_.pointSize() > 0 ? fuente_.pointSize() : tamano;
    fuente.color = color;
    fuente.estilo = EstiloLetra{fuente_.bold(), fuente_.italic(), fuente_.underline(), fuente_.strikeOut()};
    return fuente;
}

Color SelectorColorQt::elegir(Color inicial) {
    const QColor elegido = QColorDialog::getColor(colorqt(inicial), nullptr, QString::fromUtf8(titulo_));
    return elegido.isValid() ? desdecolorqt(elegido) : inicial;
}
