#pragma once

#include <QWidget>

#include "sesion/sessionstate.h"

// A guide mark: a filled shape with a 1-pixel black outline, drawn above everything else in its
// window. The keyboard's is a rounded rectangle, the finger window's a circle.
class Marca : public QWidget {
  public:
    enum class Forma { redondeada, circulo };
    Marca(QWidget* padre, Forma forma, Color relleno);
    void rellenar(Color color);
    Color relleno() const { return relleno_; }

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    Forma forma_;
    Color relleno_;
};
