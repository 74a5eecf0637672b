#pragma once

#include <QList>
#include <QPointF>
#include <array>
#include <cstdint>

#include "results/progreso.h"

class QWidget;

// Where the chart puts an instant (seconds since 1970) on its time axis.
inline qreal milisegundos(std::int64_t instante) {
    return qreal(instante) * 1000.0;
}

// What the progress chart draws, from the core's figures: each series' points (x in milliseconds
// since 1970) and the span of its axes.
struct FigurasGrafico {
    enum Serie {
        puntuaciones,
        pulsaciones,
        diariapuntuacion,
        diariapulsaciones,
        movilpuntuacion,
        movilpulsaciones,
        aprobado,
        series
    };
    std::array<QList<QPointF>, series> puntos;
    EscalaProgreso escala;
};

// The progress chart. It lives in a module of its own (teclario_graficas), loaded when the Progreso
// window is first opened, so that Qt Charts and the OpenGL libraries it pulls in never slow down
// start-up.
class GraficoProgreso {
  public:
    virtual ~GraficoProgreso() = default;
    virtual QWidget* vista() = 0;  // the chart's widget, handed to the window's layout
    virtual void dibujar(const FigurasGrafico& figuras) = 0;
    virtual QList<QPointF> puntos(FigurasGrafico::Serie serie) const = 0;  // as drawn
};
