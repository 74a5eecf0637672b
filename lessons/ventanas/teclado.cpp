#include "lessons/ventanas/teclado.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "app/ventanas/dibujoqt.h"
#include "app/ventanas/teclassesion.h"
#include "app/ventanas/textoqt.h"
#include "sesion/sesion.h"

namespace {

// The room a caption's ink may take past its text, for the hook of J, the tail of _ and the tilde
// of Ñ, which the stand-in face draws outside its line.
constexpr int margenrotulo = 3;

// Image2: the 413 x 145 drawing unscaled; the client area shows its top left.
const QSize tamanodibujo(413, 145);

}  // namespace

TForm3::TForm3()
    : QWidget(nullptr, Qt::Tool),
      capa(*this, CapaGuia::Forma::redondeada, colorinicialtecla),
      fuente_(QStringLiteral("MS Sans Serif")) {
    setWindowTitle(QStringLiteral("Teclado virtual"));
    setFixedSize(ancho, alto);
    // The picture covers the window, which draws it itself: nothing lies behind it to paint first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    fuente_.setPointSize(8);
    fuente_.setBold(true);
    for (const Rotulo& rotulo : rotulos()) {
        const auto numero = static_cast<std::size_t>(rotulo.etiqueta);
        lugares_[numero] = QPoint(rotulo.posicion.left, rotulo.posicion.top);
        textos_[numero].setTextFormat(Qt::PlainText);
        textos_[numero].setText(aqt(rotulo.minuscula));
    }
}

void TForm3::conectar(Sesion& sesion, MenusPrincipal& menus) {
    sesion_ = &sesion;
    menus_ = &menus;
    setAccessibleDescription(aqt(sesion.guia.descripcion()));
}

TForm3::RotuloDibujado TForm3::rotulo(std::int32_t numero) const {
    const auto n = static_cast<std::size_t>(numero);
    const QString texto = textos_[n].text();
    const QRect caja(lugares_[n], QFontMetrics(fuente_).size(0, texto));
    return {texto, caja, caja.adjusted(-margenrotulo, -margenrotulo, 0, margenrotulo)};
}

const QPixmap& TForm3::dibujo() {
    // Drawn at the screen's density, as the captions are drawn over the stretched picture.
    const qreal escala = devicePixelRatioF();
    if (!dibujo_.isNull() && dibujo_.devicePixelRatio() == escala) return dibujo_;
    QImage imagen(tamanodibujo * escala, QImage::Format_RGB32);
    imagen.setDevicePixelRatio(escala);
    QPainter pintor(&imagen);
    pintor.drawPixmap(QRectF(QPointF(0, 0), QSizeF(tamanodibujo)),
                      dibujosvg(":/imagenes/teclado.svg", tamanodibujo, Qt::white),
                      QRectF(QPointF(0, 0), QSizeF(tamanodibujo)));
    pintor.setFont(fuente_);
    pintor.setPen(palette().color(foregroundRole()));
    for (std::size_t n = 1; n <= numrotulos; ++n) pintor.drawStaticText(lugares_[n], textos_[n]);
    pintor.end();
    dibujo_ = QPixmap::fromImage(imagen);
    return dibujo_;
}

// Only the part uncovered is drawn again: a mark that moves repaints a key's place.
void TForm3::paintEvent(QPaintEvent* evento) {
    QPainter pintor(this);
    pintarparte(pintor, dibujo(), evento->rect());
    capa.pintar(pintor);
}

void TForm3::colocarmarca(std::int32_t left, std::int32_t top, std::int32_t ancho, std::int32_t alto) {
    capa.colocarmarca(QRect(left, top, ancho, alto));
}

void TForm3::mostrarmarca() {
    capa.mostrarmarca(true);
    // What the picture marks, in words, for a screen reader; nothing is made when none listens.
    if (QAccessible::isActive() && sesion_) setAccessibleDescription(aqt(sesion_->guia.descripcion()));
}

void TForm3::ocultarmarca() {
    capa.mostrarmarca(false);
}

void TForm3::rellenarmarca(Color color) {
    capa.rellenarmarca(color);
}

void TForm3::ponerrotulo(std::int32_t numero, const std::string& texto) {
    const QString nuevo = aqt(texto);
    QStaticText& dispuesto = textos_[static_cast<std::size_t>(numero)];
    if (dispuesto.text() == nuevo) return;
    const QRect antes = rotulo(numero).limite;
    dispuesto.setText(nuevo);
    dibujo_ = QPixmap();
    update(antes | rotulo(numero).limite);
}

void TForm3::closeEvent(QCloseEvent* evento) {
    evento->ignore();
    sesion_->cerrarvista(VistaConmutable::teclado);
}

void TForm3::keyPressEvent(QKeyEvent* evento) {
    entregaralprincipal(*sesion_, *menus_, *evento);
}
