#include "lessons/ventanas/teclado.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QStaticText>

#include "app/ventanas/dibujoqt.h"
#include "app/ventanas/teclassesion.h"
#include "app/ventanas/textoqt.h"
#include "lessons/ventanas/contornosiguiente.h"
#include "lessons/ventanas/marca.h"
#include "sesion/sesion.h"

namespace {

// A key caption: a label whose text is laid out once, not at every paint. The guide marks move
// over the captions at every keystroke, and a plain label shapes its text again each time. The
// label reaches past its text for the hook of J, the tail of _ and the tilde of Ñ, which the
// stand-in face draws outside its line; `colocar` puts the text itself at the caption's place.
class RotuloTecla : public QLabel {
  public:
    RotuloTecla(const QString& texto, QWidget* padre) : QLabel(texto, padre) {
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setContentsMargins(margen, margen, 0, margen);
    }

    void colocar(Punto posicion) { move(posicion.left - margen, posicion.top - margen); }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (dispuesto_.text() != text()) {
            dispuesto_.setText(text());
            dispuesto_.setTextFormat(Qt::PlainText);
            dispuesto_.prepare(QTransform(), font());
        }
        QPainter pintor(this);
        pintor.setFont(font());
        pintor.setPen(palette().color(foregroundRole()));
        pintor.drawStaticText(contentsRect().topLeft(), dispuesto_);
    }

  private:
    static constexpr int margen = 3;
    QStaticText dispuesto_;
};

}  // namespace

TForm3::TForm3() : QWidget(nullptr, Qt::Tool) {
    setWindowTitle(QStringLiteral("Teclado virtual"));
    setFixedSize(ancho, alto);
    // Image2: the 413 x 145 drawing unscaled in its frame; the client area shows its top left.
    auto* Image2 = new QLabel(this);
    Image2->setPixmap(dibujosvg(":/imagenes/teclado.svg", QSize(413, 145), Qt::white));
    Image2->setGeometry(0, 0, 412, 153);
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QFont fuente(QStringLiteral("MS Sans Serif"));
    fuente.setPointSize(8);
    fuente.setBold(true);
    for (const Rotulo& rotulo : rotulos()) {
        auto* label = new RotuloTecla(aqt(rotulo.minuscula), this);
        label->setObjectName(QStringLiteral("Label%1").arg(rotulo.etiqueta));
        label->setFont(fuente);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->colocar(rotulo.posicion);
        label->adjustSize();
        etiquetas_[static_cast<std::size_t>(rotulo.etiqueta)] = label;
    }
    Shape1 = new Marca(this, Marca::Forma::redondeada, colorinicialtecla);
    Shape1->raise();
    contornos = new ContornosSiguiente(this, ContornosSiguiente::Forma::redondeada, Shape1);
}

void TForm3::conectar(Sesion& sesion, MenusPrincipal& menus) {
    sesion_ = &sesion;
    menus_ = &menus;
}

void TForm3::colocarmarca(std::int32_t left, std::int32_t top, std::int32_t ancho, std::int32_t alto) {
    Shape1->setGeometry(left, top, ancho, alto);
}

void TForm3::mostrarmarca() {
    Shape1->show();
}

void TForm3::ocultarmarca() {
    Shape1->hide();
}

void TForm3::rellenarmarca(Color color) {
    Shape1->rellenar(color);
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
