#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

#include "explain/catalogo.h"

// Renders the program's pictures the way its windows show them, and lays out the
// explanation panel, so that the checks and the overlays look at the same pixels.

// The picture named recurso (":/imagenes/...") drawn into a transparent image of that size.
QImage pintar(const QString& recurso, QSize tamano);

// The picture drawn unclipped with room around it: the bounds of whatever it paints outside
// its own frame (in its own coordinates), empty when it stays inside.
QRect fueradelmarco(const QString& recurso, QSize tamano);

// Where the explanation panel shows its pictures, in panel coordinates.
constexpr QSize tamanopanel{521, 249};
constexpr QRect sitiomanoizquierda{16, 104, 113, 137};
constexpr QRect sitiomanoderecha{352, 104, 113, 137};
constexpr QRect sitioteclado{136, 160, 209, 81};
constexpr QSize tamanoflecha{17, 49};
constexpr QSize tamanocuadro{13, 12};

// Both hands and the keyboard as the panel shows them, each clipped to its frame, at escala
// times the panel's size.
void pintarpanel(QPainter& pintor, double escala);

// The same at the panel's own size, on a transparent panel.
QImage panelexplicacion();

// One element of the explanation keyboard alone, "teclas" (the key faces) or "rotulos" (the
// legends), at its place on a transparent panel, over fondo in the keyboard's frame.
QImage partetecladoexplicacion(const QString& elemento, QColor fondo);

// Every mark of the page catalogue, each once.
std::vector<MarcasPagina> marcascatalogo();

// The first pixel row under the arrow's tip (the bottom centre of its box).
QPoint puntaflecha(Punto flecha);

// The pixel under the centre of the square.
QPoint centrocuadro(Punto cuadro);

// Pixels that light can reach from the picture's edge without crossing a dark line:
// what lies outside every closed outline.
std::vector<bool> fondoabierto(const QImage& imagen);

struct DibujoListado {
    QString recurso;  // ":/imagenes/..."
    QSize tamano;     // the picture's own width and height
};

// The pictures that resources/README.md lists, in its order.
std::vector<DibujoListado> dibujoslistados();
