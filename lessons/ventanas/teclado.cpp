#include "lessons/ventanas/teclado.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QLabel>
#include <QPaintEvent>

#include "app/ventanas/dibujoqt.h"
#include "app/ventanas/rotuloestatico.h"
#include "app/ventanas/teclassesion.h"
#include "app/ventanas/textoqt.h"
#include "lessons/ventanas/capaguia.h"
#include "sesion/sesion.h"

namespace {

// The caption reaches past its text for the hook of J, the tail of _ and the tilde of Ñ, which
// the stand-in face draws outside its line; the text itself stays at the caption's place.
constexpr int margenrotulo = 3;

}  // namespace

TForm3::TForm3() : QWidget(nullptr, Qt::Tool) {
    setWindowTitle(QStringLiteral("Teclado virtual"));
    setFixedSize(ancho, alto);
    // The picture covers the window, which draws it itself: nothing lies behind it to paint first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    QFont fuente(QStringLiteral("MS Sans Serif"));
    fuente.setPointSize(8);
    fuente.setBold(true);
    for (const Rotulo& rotulo : rotulos()) {
        auto* label = new RotuloEstatico(aqt(rotulo.minuscula), this);
        label->setObjectName(QStringLiteral("Label%1").arg(rotulo.etiqueta));
        label->setFont(fuente);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setContentsMargins(margenrotulo, margenrotulo, 0, margenrotulo);
        label->move(rotulo.posicion.left - margenrotulo, rotulo.posicion.top - margenrotulo);
        label->adjustSize();
        etiquetas_[static_cast<std::size_t>(rotulo.etiqueta)] = label;
    }
    capa = new CapaGuia(this, CapaGuia::Forma::redondeada, colorinicialtecla);
}

void TForm3::conectar(Sesion& sesion, MenusPrincipal& menus) {
    sesion_ = &sesion;
    menus_ = &menus;
    setAccessibleDescription(aqt(sesion.guia.descripcion()));
}

// Image2: the 413 x 145 drawing unscaled; the client area shows its top left. Only the part
// uncovered is drawn again: a mark that moves repaints a key's place.
void TForm3::paintEvent(QPaintEvent* evento) {
    pintarparte(*this, dibujosvg(":/imagenes/teclado.svg", QSize(413, 145), Qt::white), evento->rect());
}

void TForm3::colocarmarca(std::int32_t left, std::int32_t top, std::int32_t ancho, std::int32_t alto) {
    capa->colocarmarca(QRect(left, top, ancho, alto));
}

void TForm3::mostrarmarca() {
    capa->mostrarmarca(true);
    // What the picture marks, in words, for a screen reader; nothing is made when none listens.
    if (QAccessible::isActive() && sesion_) setAccessibleDescription(aqt(sesion_->guia.descripcion()));
}

void TForm3::ocultarmarca() {
    capa->mostrarmarca(false);
}

void TForm3::rellenarmarca(Color color) {
    capa->rellenarmarca(color);
}

void TForm3::ponerrotulo(std::int32_t numero, const std::string& texto) {
    QLabel* label = etiqueta(numero);
    label->setText(aqt(texto));
    label->adjustSize();
}

void TForm3::closeEvent(QCloseEvent* evento) {
    evento->ignore();
    sesion_->cerrarvista(VistaConmutable::teclado);
}

void TForm3::keyPressEvent(QKeyEvent* evento) {
    entregaralprincipal(*sesion_, *menus_, *evento);
}
