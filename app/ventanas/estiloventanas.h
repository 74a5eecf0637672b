#pragma once

#include <QRectF>
#include <QStringList>

class QFont;

class QLabel;
class QWidget;

// The look shared by the windows of signing in and of the results.

// The windows' font: "MS Sans Serif" 8 point, or fontconfig's stand-in for it.
void ponerfuenteventana(QWidget& ventana);

// The bold 19-pixel font of the lesson number under the picture's vertical word.
QFont fuentenumero(const QFont& base);

// Where the stand-in font draws the widest of these lines wider than `ancho`, the widget's font is
// made smaller, half a point at a time, until it fits.
void encajarfuente(QWidget& control, const QStringList& lineas, int ancho);

// A transparent label at its place with its first caption.
QLabel* rotulo(QWidget& padre, const char* nombre, int left, int top, const char* texto);

// A window's background picture from the resources, on white, at its place in the client area.
void pintarfondo(QWidget& ventana, const char* recurso, const QRectF& marco);
