#pragma once

#include <QPixmap>
#include <QRect>
#include <map>
#include <tuple>

#include "lessons/guiasiguiente.h"
#include "sesion/sessionstate.h"

class QPainter;
class QWidget;

// What a guide window draws over its picture: the judged mark, a filled shape with a 1-pixel black
// outline (the keyboard's a rounded rectangle, the finger window's a circle centred in its box),
// and under it the next-key guide's outlines, thick and orange with nothing filled so they cannot
// be taken for the judged mark, one for the key (or finger) and one for the modifier held with it.
//
// The window draws them in its own paint, after its picture: a keystroke repaints only the
// rectangles a mark leaves and takes, in one paint of one widget. Child widgets, shown, hidden and
// moved or laid over the picture, had Qt work out and paint every sibling at each key going down
// and coming up.
class CapaGuia : public VistaSiguiente {
  public:
    enum class Forma { redondeada, circulo };
    CapaGuia(QWidget& ventana, Forma forma, Color relleno);

    // The judged mark: hidden until shown.
    struct Marca {
        QRect lugar;
        bool visible = false;
        Color relleno;
    };
    const Marca& marca() const { return marca_; }
    // The window repaints what the mark changed once the pending events are handled: a key's
    // press and release handled together (keys come in faster than they are drawn) show the mark
    // and hide it again, which no repaint of either window would show.
    void colocarmarca(const QRect& lugar);
    void mostrarmarca(bool visible);
    void rellenarmarca(Color color);

    void marcarsiguiente(const MarcasSiguiente& marcas) override;

    // Draws the marks with the window's painter, which its paint event clips to the part to repaint.
    void pintar(QPainter& pintor);

  private:
    void repintarmarcaluego();
    void repintarmarca();
    void pintarcontorno(QPainter& pintor, const std::optional<Rectangulo>& lugar);
    // Stroking a curve costs more than the rest of the repaint, and there are only a few sizes and
    // colours: each shape is drawn once and then copied.
    const QPixmap& dibujo(QSize tamano, bool contorno, Color relleno);

    QWidget& ventana_;
    Forma forma_;
    Marca marca_;
    Marca mostrada_;  // as the window was last told to repaint it
    bool pendiente_ = false;
    MarcasSiguiente siguiente_{};
    std::map<std::tuple<int, int, bool, Color>, QPixmap> dibujos_;
};
