#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "profile/intento.h"
#include "profile/relojpared.h"

// The figures of the progress chart: the window draws them as they come.
struct PuntoProgreso {
    std::int64_t instante;  // seconds since 1970 UTC
    double puntuacion;
    double pulsaciones;
    bool operator==(const PuntoProgreso&) const = default;
};

struct Progreso {
    std::vector<PuntoProgreso> intentos;  // one per attempt, at its start, oldest first
    std::vector<PuntoProgreso> diarias;   // the mean of each local day, at that day's local midnight
    std::vector<PuntoProgreso> movil;     // at each attempt, the mean of it and the ones before, up to 5
};

constexpr double lineaaprobado = 5.0;  // the score that passes a lesson
constexpr int anchomovil = 5;          // attempts in the rolling mean

// An attempt is drawn where it started, so attempts on one day stand apart, and counts for the
// local day on which it ended. Without a lesson, every attempt counts; lesson 0 is the loaded text
// files.
Progreso progreso(const std::vector<Intento>& intentos, std::optional<std::int32_t> leccion,
                  const RelojPared& reloj);

// The chart's axes, each marked at round steps. Time: the hours of the local day when every attempt
// lies in one, marked every three hours; otherwise whole local days from the day before the first
// mean to two days after the last (its own and one beyond), or the first two days of 1970 with
// nothing to show, marked every 1, 2 or 5 x 10^n days, at most 12 marks, the span stretched to a
// whole number of steps. Keys per second: from 0 to the largest of any attempt rounded up to a step
// of 1, 2 or 5 x 10^n, at most ten steps. Score: from 0 to 10, marked at each point.
// Each axis shows a margin beyond its first and last mark, a thirtieth of its span on either side,
// so a point on a mark (a day's mean at midnight, a score of 10, the fastest attempt) is drawn
// whole, not cut in half by the edge of the chart; the marks stay where they are.
struct EscalaProgreso {
    std::int64_t desde, hasta;  // seconds since 1970 UTC
    int marcasfechas;
    bool horas;  // the marks are hours of one day, not dates
    double topepulsaciones;
    int marcaspulsaciones;
    std::int64_t margenfechas;  // seconds
    double margenpulsaciones;
    bool operator==(const EscalaProgreso&) const = default;
};
constexpr double topepuntuacion = 10.0;
constexpr double margenpuntuacion = topepuntuacion / 30;
EscalaProgreso escala(const Progreso& p, const RelojPared& reloj);

// The smallest round step (1, 2 or 5 x 10^n) that divides `tope` into at most `pasos` steps, and
// how many it takes.
struct Paso {
    std::int64_t paso;
    std::int64_t pasos;
    bool operator==(const Paso&) const = default;
};
Paso pasoredondo(double tope, std::int64_t pasos);

// What a chart `columnas` pixels wide needs to draw one figure of `puntos` (oldest first): in each
// column only the lowest and the highest point, in their order, which draw the same picture; a
// series that already fits comes back whole.
std::vector<PuntoProgreso> puntosadibujar(const std::vector<PuntoProgreso>& puntos,
                                          double PuntoProgreso::*cifra, int columnas);
