#include "lessons/ventanas/contornosiguiente.h"

#include <QPainter>

namespace {

const QColor colorcontorno(255, 128, 0);  // orange: neither the hit nor the error colour by default

class Contorno : public QWidget {
  public:
    Contorno(QWidget* ventana, ContornosSiguiente::Forma forma, QWidget* marcajuzgada)
        : QWidget(ventana), forma_(forma) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
        stackUnder(marcajuzgada);
    }

    void colocar(const std::optional<Rectangulo>& lugar) {
        if (!lugar) {
            hide();
            return;
        }
        setGeometry(lugar->left, lugar->top, lugar->right - lugar->left, lugar->bottom - lugar->top);
        show();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pintor(this);
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.setPen(QPen(colorcontorno, 2.5));
        pintor.setBrush(Qt::NoBrush);
        if (forma_ == ContornosSiguiente::Forma::circulo) {
            // The judged circle's 17 pixels, centred in the finger's 25 x 17 box.
            const qreal lado = 17;
            pintor.drawEllipse(QRectF((width() - lado) / 2 + 1.25, 1.25, lado - 2.5, lado - 2.5));
        } else {
            pintor.drawRoundedRect(QRectF(rect()).adjusted(1.25, 1.25, -1.25, -1.25), 5, 5);
        }
    }

  private:
    ContornosSiguiente::Forma forma_;
};

}  // namespace

ContornosSiguiente::ContornosSiguiente(QWidget* ventana, Forma forma, QWidget* marcajuzgada)
    : tecla_(new Contorno(ventana, forma, marcajuzgada)),
      modificador_(new Contorno(ventana, forma, marcajuzgada)) {}

void ContornosSiguiente::marcarsiguiente(const MarcasSiguiente& marcas) {
    static_cast<Contorno*>(tecla_)->colocar(marcas.tecla);
    static_cast<Contorno*>(modificador_)->colocar(marcas.modificador);
}
