#pragma once

#include <QWidget>

#include "lessons/guiasiguiente.h"

// The next-key guide's outlines in one guide window: a thick coloured outline with nothing filled,
// so it cannot be taken for the judged mark, and kept under that mark, which covers it while a
// key is held. One outline for the key (or finger), one for the modifier held with it.
class ContornosSiguiente : public VistaSiguiente {
  public:
    enum class Forma { redondeada, circulo };
    ContornosSiguiente(QWidget* ventana, Forma forma, QWidget* marcajuzgada);

    void marcarsiguiente(const MarcasSiguiente& marcas) override;

    QWidget* tecla() const { return tecla_; }
    QWidget* modificador() const { return modificador_; }

  private:
    QWidget* tecla_;
    QWidget* modificador_;
};
