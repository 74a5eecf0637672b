#pragma once

#include <QFont>
#include <QRectF>
#include <QSize>
#include <QStringList>
#include <vector>

class QLabel;
class QWidget;

// The look shared by the windows of signing in and of the results.

// The windows' font: "MS Sans Serif" 8 point, or fontconfig's stand-in for it.
void ponerfuenteventana(QWidget& ventana);

// The bold 19-pixel font of the lesson number under the picture's vertical word.
QFont fuentenumero(const QFont& base);

// A text and the room it has; its lines, separated by '\n' or wrapped at the room's width when
// `envuelve`, stack up.
struct Cabida {
    QString texto;
    QSize caja;
    bool envuelve = false;
};

// The font in which every text fits its room, as drawn: the advance across, the lines' height down.
// `base` if they all fit; otherwise its condensed face, then that face half a point (or a pixel)
// smaller at a time, down to 6 points, until they do. The stand-in for "MS Sans Serif" is wider
// than the face the windows' places were measured for.
QFont fuentequecabe(QFont base, const std::vector<Cabida>& textos);

// The control takes the font in which these texts fit.
void encajarfuente(QWidget& control, const std::vector<Cabida>& textos);

// A transparent label at its place with its first caption, as wide as that caption.
QLabel* rotulo(QWidget& padre, const char* nombre, int left, int top, const char* texto);
// One that keeps the room it is given, whatever text it shows later.
QLabel* rotulo(QWidget& padre, const char* nombre, const QRect& sitio, const char* texto);

// A window's background picture from the resources, on white, at its place in the client area.
void pintarfondo(QWidget& ventana, const char* recurso, const QRectF& marco);
