/*
 * Lets the user choose a font or a colour in Qt's own dialogs, converting between the core's
 * colours and styles and Qt's. The font dialog gets a colour list added among its widgets. The
 * last accepted font stays in fuente_, so the next dialog starts from it, while the colour comes
 * from the caller each time. Cancelling gives back the colour passed in.
 */
#include "app/ventanas/dialogosformato.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QLayout>

#include "app/ventanas/colorqt.h"

namespace {
// The sixteen colours a font dialog's colour list usually offers.
const struct {
    const char* nombre;
    Color color;
} coloreslista[] = {
    {"Negro", rgb(0, 0, 0)},
    {"Granate", rgb(128, 0, 0)},
    {"Verde", rgb(0, 128, 0)},
    {"Verde oliva", rgb(128, 128, 0)},
    {"Azul marino", rgb(0, 0, 128)},
    {"Púrpura", rgb(128, 0, 128)},
    {"Verde azulado", rgb(0, 128, 128)},
    {"Gris", rgb(128, 128, 128)},
    {"Plata", rgb(192, 192, 192)},
    {"Rojo", rgb(255, 0, 0)},
    {"Lima", rgb(0, 255, 0)},
    {"Amarillo", rgb(255, 255, 0)},
    {"Azul", rgb(0, 0, 255)},
    {"Fucsia", rgb(255, 0, 255)},
    {"Aguamarina", rgb(0, 255, 255)},
    {"Blanco", rgb(255, 255, 255)},
};

QIcon muestra(Color color) {
    QPixmap pixmap(24, 12);
    pixmap.fill(colorqt(color));
    return QIcon(pixmap);
}

// Adds the colour list, preset with `color`, to the dialog's effects box; its object name is
// "color".
QComboBox* anadircolores(QFontDialog& dialogo, Color color) {
    auto* lista = new QComboBox(&dialogo);
    lista->setObjectName(QStringLiteral("color"));
    for (const auto& c : coloreslista)
        lista->addItem(muestra(c.color), QString::fromUtf8(c.nombre), QVariant::fromValue(c.color));
    // A colour must match exactly. One outside the list, such as rgb(10, 20, 30), is added after
    // the sixteen, at index 16, so that accepting the dialog without touching the list returns it
    // unchanged.
    int actual = lista->findData(QVariant::fromValue(color));
    if (actual < 0) {
        lista->addItem(muestra(color), QStringLiteral("Personalizado"), QVariant::fromValue(color));
        actual = lista->count() - 1;
    }
    lista->setCurrentIndex(actual);
    // Relies on how QFontDialog is built: the first check box found sits in the effects box, whose
    // layout takes the list. A native dialog would not show these widgets, hence the option set
    // before this call.
    QLayout* efectos = dialogo.findChild<QCheckBox*>()->parentWidget()->layout();
    auto* etiqueta = new QLabel(QStringLiteral("&Color:"), &dialogo);
    etiqueta->setBuddy(lista);
    efectos->addWidget(etiqueta);
    efectos->addWidget(lista);
    return lista;
}
}  // namespace

Fuente DialogoFuenteQt::mostrar(std::int32_t tamano, Color color) {
    // A size of zero or less keeps the one fuente_ already has, as Qt does not accept it as a
    // point size.
    if (tamano > 0) fuente_.setPointSize(tamano);
    QFontDialog dialogo;
    dialogo.setOption(QFontDialog::DontUseNativeDialog);
    dialogo.setWindowTitle(QStringLiteral("Fuente"));
    dialogo.setCurrentFont(fuente_);
    QComboBox* lista = anadircolores(dialogo, color);
    Fuente fuente;
    fuente.color = color;
    if (dialogo.exec() == QDialog::Accepted) {
        fuente_ = dialogo.selectedFont();
        fuente.color = lista->currentData().value<Color>();
    }
    // pointSize is -1 for a font sized in pixels; the caller's size is then returned. After a
    // cancel, size and style come from fuente_ as it stood before the dialog.
    fuente.tamano = fuente_.pointSize() > 0 ? fuente_.pointSize() : tamano;
    fuente.estilo = EstiloLetra{fuente_.bold(), fuente_.italic(), fuente_.underline(), fuente_.strikeOut()};
    return fuente;
}

Color SelectorColorQt::elegir(Color inicial) {
    const QColor elegido = QColorDialog::getColor(colorqt(inicial), nullptr, QString::fromUtf8(titulo_),
                                                  QColorDialog::DontUseNativeDialog);
    // A cancelled dialog returns an invalid colour, which stands for no change.
    return elegido.isValid() ? desdecolorqt(elegido) : inicial;
}
