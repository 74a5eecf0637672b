/*
 * Turns a list of attempts into the series of the progress chart, its axes and the points worth
 * drawing. progreso selects and sorts the attempts and builds the three series in one pass; escala
 * takes that result to set the axes; puntosadibujar thins a series to the chart's width. Days are
 * local ones, worked out from the offsets that the given clock reports.
 */
#include "results/progreso.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int64_t segundosdia = 86400;

// The local day, counted from 1970, rounding down before 1970 as well.
std::int64_t dialocal(std::int64_t utc, const RelojPared& reloj) {
    const std::int64_t local = utc + reloj.desfase(utc);
    // Division truncates towards zero, so a negative remainder takes one more day off: second -1
    // gives 0 - 1 = day -1, while -86400 divides evenly and is also day -1.
    return local / segundosdia - (local % segundosdia < 0 ? 1 : 0);
}

// The UTC instant of a local day's midnight; the offset of the day's noon avoids a change of time
// in the small hours.
std::int64_t medianoche(std::int64_t dia, const RelojPared& reloj) {
    // This is the local noon read as if it were UTC. The inner offset moves it to about the real
    // noon, and the offset found there is the one taken from midnight: day 1 at one hour ahead
    // gives 86400 - 3600 = 82800.
    const std::int64_t mediodia = dia * segundosdia + segundosdia / 2;
    return dia * segundosdia - reloj.desfase(mediodia - reloj.desfase(mediodia));
}

}  // namespace

Progreso progreso(const std::vector<Intento>& intentos, std::optional<std::int32_t> leccion,
                  const RelojPared& reloj) {
    std::vector<Intento> elegidos;
    std::copy_if(intentos.begin(), intentos.end(), std::back_inserter(elegidos),
                 [&](const Intento& i) { return !leccion || i.leccion == *leccion; });
    // Attempts with the same start keep the order they came in, so the rolling mean does not
    // depend on chance.
    std::stable_sort(elegidos.begin(), elegidos.end(),
                     [](const Intento& a, const Intento& b) { return a.inicio < b.inicio; });

    Progreso p;
    std::int64_t diaabierto = 0, endia = 0;
    double diapuntuacion = 0.0, diapulsaciones = 0.0;
    // With no attempt counted it adds nothing, which covers both the first pass of the loop and an
    // empty list, and avoids dividing by 0.
    const auto cerrardia = [&] {
        if (endia > 0)
            p.diarias.push_back({medianoche(diaabierto, reloj), diapuntuacion / double(endia),
                                 diapulsaciones / double(endia)});
    };
    for (std::size_t k = 0; k < elegidos.size(); ++k) {
        const Intento& i = elegidos[k];
        p.intentos.push_back({i.inicio, i.puntuacion, i.pulsaciones});

        // Summed afresh each time, so no rounding piles up over thousands of attempts.
        const std::size_t desde = k + 1 > std::size_t(anchomovil) ? k + 1 - anchomovil : 0;
        double puntuacion = 0.0, pulsaciones = 0.0;
        for (std::size_t j = desde; j <= k; ++j) {
            puntuacion += elegidos[j].puntuacion;
            pulsaciones += elegidos[j].pulsaciones;
        }
        // For k = 6 the window is 2 to 6, five attempts; for k = 2 it is 0 to 2, so the early
        // means divide by 3, not 5.
        const double cuantos = double(k + 1 - desde);
        p.movil.push_back({i.inicio, puntuacion / cuantos, pulsaciones / cuantos});

        const std::int64_t dia = dialocal(i.fin(), reloj);
        if (endia == 0 || dia != diaabierto) {
            // The open day is stored before its number and sums are reset.
            cerrardia();
            diaabierto = dia;
            endia = 0;
            diapuntuacion = diapulsaciones = 0.0;
        }
        ++endia;
        diapuntuacion += i.puntuacion;
        diapulsaciones += i.pulsaciones;
    }
    // The last day has no later attempt to close it.
    cerrardia();
    return p;
}

std::vector<PuntoProgreso> puntosadibujar(const std::vector<PuntoProgreso>& puntos,
                                          double PuntoProgreso::*cifra, int columnas) {
    // Each column yields at most two points, so a series of up to twice the columns gains nothing
    // from thinning. Empty series and widths below 1 also leave here, before front() and the
    // division.
    if (columnas < 1 || puntos.size() <= 2 * std::size_t(columnas)) return puntos;
    const std::int64_t desde = puntos.front().instante;
    // The extra second keeps the last point inside the last column: for instants 0 to 99 in 10
    // columns the width is 10 and 99 falls in column 9. It also keeps the width above 0 when all
    // instants are equal.
    const double ancho = double(puntos.back().instante - desde + 1) / columnas;
    std::vector<PuntoProgreso> elegidos;
    elegidos.reserve(2 * std::size_t(columnas));
    std::size_t i = 0;
    while (i < puntos.size()) {
        const auto columna = std::int64_t(double(puntos[i].instante - desde) / ancho);
        std::size_t menor = i, mayor = i, j = i;
        // Relies on the points being in time order. Point i always belongs to its own column, so j
        // moves on at least once and the outer loop ends.
        for (; j < puntos.size() && std::int64_t(double(puntos[j].instante - desde) / ancho) == columna;
             ++j) {
            if (puntos[j].*cifra < puntos[menor].*cifra) menor = j;
            if (puntos[j].*cifra > puntos[mayor].*cifra) mayor = j;
        }
        elegidos.push_back(puntos[std::min(menor, mayor)]);
        // A flat column has the same point as lowest and highest, and it is added once.
        if (menor != mayor) elegidos.push_back(puntos[std::max(menor, mayor)]);
        i = j;
    }
    return elegidos;
}

Paso pasoredondo(double tope, std::int64_t pasos) {
    // A NaN fails the comparison and becomes 0; infinity is held at 1e15.
    tope = tope > 0 ? std::min(tope, 1e15) : 0;  // a figure past all sense still gets an axis
    // Steps are tried in the order 1, 2, 5, 10, 20 and so on. For 37 in at most 10 steps, 1 needs
    // 37 and 2 needs 19, but 5 needs 8, so the result is {5, 8}. pasos must be at least 1 for a
    // positive tope to find a step.
    for (std::int64_t potencia = 1;; potencia *= 10)
        for (const std::int64_t factor : {1, 2, 5}) {
            const std::int64_t paso = factor * potencia;
            const auto cuantos = std::int64_t(std::ceil(tope / double(paso)));
            // A tope of 0 still takes one step, so the axis has a length.
            if (cuantos <= pasos) return {paso, std::max<std::int64_t>(cuantos, 1)};
        }
}

EscalaProgreso escala(const Progreso& p, const RelojPared& reloj) {
    EscalaProgreso e{0, 2 * segundosdia, 3, false, 1.0, 2, 0, 0};
    if (!p.diarias.empty()) {
        const std::int64_t primero = dialocal(p.diarias.front().instante, reloj);
        const std::int64_t ultimo = dialocal(p.diarias.back().instante, reloj);
        // An attempt begun before midnight and ended after it can be the only one of its day, yet
        // its point lies before that day; the axis then falls back to whole days.
        if (primero == ultimo && p.intentos.front().instante >= p.diarias.front().instante) {
            // Eight steps of three hours need nine marks. The zeros are filled in below.
            e = {medianoche(primero, reloj), medianoche(primero + 1, reloj), 9, true, 0, 0, 0, 0};
        } else {
            // Means on days 10 and 19 span days 9 to 21, 12 days; steps of 1 would need 12, over
            // the limit of 11, so the step is 2 days, with 6 steps and 7 marks.
            const Paso dias = pasoredondo(double(ultimo + 2 - (primero - 1)), 11);
            e = {medianoche(primero - 1, reloj),
                 medianoche(primero - 1 + dias.paso * dias.pasos, reloj),
                 int(dias.pasos) + 1,
                 false,
                 0,
                 0,
                 0,
                 0};
        }
    }
    // Starting at 1 keeps the axis from shrinking below one key per second; infinite or NaN speeds
    // are passed over. A fastest attempt of 7.3 gives a top of 8 with 9 marks.
    double mayor = 1.0;
    for (const auto& i : p.intentos)
        if (std::isfinite(i.pulsaciones)) mayor = std::max(mayor, i.pulsaciones);
    const Paso pulsaciones = pasoredondo(mayor, 10);
    e.topepulsaciones = double(pulsaciones.paso * pulsaciones.pasos);
    e.marcaspulsaciones = int(pulsaciones.pasos) + 1;
    // The margins come last because they depend on the final spans: two days give 172800 / 30 =
    // 5760 seconds.
    e.margenfechas = (e.hasta - e.desde) / 30;
    e.margenpulsaciones = e.topepulsaciones / 30;
    return e;
}
