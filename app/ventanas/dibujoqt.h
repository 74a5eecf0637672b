#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

// A picture of the resources rendered once at a size, on a ground colour (transparent by default),
// and kept: windows repaint often (a blinking caret, a label that changes), and rendering the SVG
// again each time would cost a millisecond or more every paint.
// Pictures drawn at start-up are read ready-made, rendered at build time (resources/prerender).
const QPixmap& dibujosvg(const char* recurso, QSize tamano, QColor fondo = Qt::transparent);
// Draws the part `zona` of a picture that stands at the painted widget's top left, as far as the
// picture reaches: a small change repaints a small part.
void pintarparte(QPainter& pintor, const QPixmap& dibujo, const QRect& zona);
// An icon of the resources ("botones/abrir", "teclario"): ready-made at the sizes it is drawn at
// start-up, twice as large for screens of double density, and rendered from its SVG at any other.
QIcon iconosvg(const QString& nombre);
// The pictures rendered here so far rather than read ready-made, each as its key in the cache.
const QStringList& dibujosalvuelo();

// A picture of the resources drawn stretched into its frame, clipped to it, with its transparent
// parts showing what lies beneath. It lets mouse clicks through to the controls under it.
class DibujoQt : public QWidget {
  public:
    DibujoQt(QWidget* padre, const char* recurso, QRect marco);

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    const char* recurso_;
};
