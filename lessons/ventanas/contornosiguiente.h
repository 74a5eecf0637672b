#pragma once

#include <QPixmap>
#include <QWidget>
#include <map>
#include <utility>

#include "lessons/guiasiguiente.h"

// The next-key guide's outlines in one guide window: a thick coloured outline with nothing filled,
// so it cannot be taken for the judged mark, and kept under that mark, which covers it while a
// key is held. One outline for the key (or finger), one for the modifier held with it.
//
// Both are painted by one transparent layer over the whole window that never moves: a keystroke
// only repaints the two rectangles the outline leaves and the two it takes, where moving, showing
// and hiding child widgets made Qt recompute every sibling's region.
class ContornosSiguiente : public QWidget, public VistaSiguiente {
  public:
    enum class Forma { redondeada, circulo };
    ContornosSiguiente(QWidget* ventana, Forma forma, QWidget* marcajuzgada);

    void marcarsiguiente(const MarcasSiguiente& marcas) override;

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    void pintarcontorno(QPainter& pintor, const std::optional<Rectangulo>& lugar);
    const QPixmap& dibujo(QSize tamano);

    Forma forma_;
    MarcasSiguiente marcas_{};
    // Stroking a curve costs more than the rest of the repaint, and the keyboard has only a few
    // key sizes: each outline is drawn once per size and then copied.
    std::map<std::pair<int, int>, QPixmap> dibujos_;
};
