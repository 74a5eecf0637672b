// The figures of the progress chart, from attempts whose end times the test chooses, in a zone one
// hour ahead of UTC.
#include "results/progreso.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tests/comun/relojfijo.h"

namespace {

// Local days are counted in fixed steps of 86400 seconds, which holds because RelojFijo is given
// one constant offset and no clock change.
constexpr std::int64_t hora = 3600;
constexpr std::int64_t dia = 24 * hora;
// Local midnight starting 2 March 2026, one hour ahead of UTC.
constexpr std::int64_t medianoche = 1772409600 - hora;

RelojFijo zonamasuna() {
    RelojFijo reloj;
    reloj.adelanto = hora;
    return reloj;
}

// An attempt of lesson 1 that ends `fin` seconds after the first local midnight, after 60 seconds.
Intento intentoque(std::int64_t fin, double puntuacion, double pulsaciones, std::int32_t leccion = 1) {
    Intento i;
    i.leccion = leccion;
    i.segundos = 60;
    // The start is worked back from the end, so fin() gives medianoche + fin. With fin = 30 the
    // attempt starts 30 seconds before midnight and ends 30 after it. A test that changes segundos
    // must move inicio too, or the end moves.
    i.inicio = medianoche + fin - 60;
    i.puntuacion = puntuacion;
    i.pulsaciones = pulsaciones;
    return i;
}

// Twelve attempts over three days, with the rolling mean of the last five worked out by hand.
struct Caso {
    std::int64_t fin;
    double puntuacion, pulsaciones;
    double movilpuntuacion, movilpulsaciones;
};
// The rolling mean takes the attempt and up to four before it, across days. The second row has
// only two to average, (6 + 7) / 2 = 6.5; the sixth drops the first attempt and gives (7 + 5 + 8 +
// 4 + 6) / 5 = 6.0 and (2 + 3 + 4 + 2 + 2) / 5 = 2.6.
const Caso doce[] = {
    {0 * dia + 9 * hora, 6, 1, 6.0, 1.0},   {0 * dia + 12 * hora, 7, 2, 6.5, 1.5},
    {0 * dia + 18 * hora, 5, 3, 6.0, 2.0},  {0 * dia + 23 * hora, 8, 4, 6.5, 2.5},
    {1 * dia + 9 * hora, 4, 2, 6.0, 2.4},   {1 * dia + 12 * hora, 6, 2, 6.0, 2.6},
    {1 * dia + 18 * hora, 9, 2, 6.4, 2.6},  {1 * dia + 23 * hora, 7, 2, 6.8, 2.4},
    {2 * dia + 9 * hora, 8, 3, 6.8, 2.2},   {2 * dia + 12 * hora, 8, 4, 7.6, 2.6},
    {2 * dia + 18 * hora, 10, 5, 8.4, 3.2}, {2 * dia + 23 * hora, 2, 6, 7.0, 4.0},
};

TEST(Progreso, doceintentosentresdias) {
    std::vector<Intento> intentos;
    for (const auto& c : doce) intentos.push_back(intentoque(c.fin, c.puntuacion, c.pulsaciones));
    const Progreso p = progreso(intentos, 1, zonamasuna());

    ASSERT_EQ(p.intentos.size(), 12u);
    ASSERT_EQ(p.movil.size(), 12u);
    for (std::size_t k = 0; k < 12; ++k) {
        // Each at its start, a minute before its end.
        EXPECT_EQ(p.intentos[k],
                  (PuntoProgreso{medianoche + doce[k].fin - 60, doce[k].puntuacion, doce[k].pulsaciones}))
            << k;
        EXPECT_EQ(p.movil[k].instante, medianoche + doce[k].fin - 60) << k;
        // A tolerance, since means such as 6.4 have no exact binary form and the order of the
        // additions can change the last bits.
        EXPECT_NEAR(p.movil[k].puntuacion, doce[k].movilpuntuacion, 1e-12) << k;
        EXPECT_NEAR(p.movil[k].pulsaciones, doce[k].movilpulsaciones, 1e-12) << k;
    }
    // Each day's plain mean, stamped with its local midnight: on the first day (6 + 7 + 5 + 8) / 4
    // = 6.5 and (1 + 2 + 3 + 4) / 4 = 2.5. These quotients are exact in binary, so they can be
    // compared with ==.
    const std::vector<PuntoProgreso> diarias = {
        {medianoche, 6.5, 2.5}, {medianoche + dia, 6.5, 2.0}, {medianoche + 2 * dia, 7.0, 4.5}};
    EXPECT_EQ(p.diarias, diarias);
}

TEST(Progreso, unintentoacabadotraslamedianochecuentaparaeldianuevo) {
    // The first ends one second before midnight, the second 30 seconds after it though it started
    // 30 seconds before. Grouping by start would put both on one day, with means of 6 and 2.
    const std::vector<Intento> intentos = {intentoque(dia - 1, 4, 1), intentoque(dia + 30, 8, 3)};
    const Progreso p = progreso(intentos, std::nullopt, zonamasuna());
    const std::vector<PuntoProgreso> diarias = {{medianoche, 4, 1}, {medianoche + dia, 8, 3}};
    EXPECT_EQ(p.diarias, diarias);
}

TEST(Progreso, cadaintentocuentaporelfinnoporelcomienzo) {
    Intento largo = intentoque(dia + 30, 8, 3);
    largo.segundos = 120;  // started on the first day
    largo.inicio = medianoche + dia + 30 - 120;
    const Progreso p = progreso({largo}, std::nullopt, zonamasuna());
    EXPECT_EQ(p.diarias, (std::vector<PuntoProgreso>{{medianoche + dia, 8, 3}}));
}

// An attempt's end is held within the seconds there are, so no sort by it ever overflows.
TEST(Progreso, elfindeunintentonosedesborda) {
    // A sum past either limit stays at that limit: INT64_MAX - 10 plus 60 gives INT64_MAX. A
    // negative length counts back, and a sum that fits is exact, as in INT64_MAX - 60. Plain
    // signed addition would be undefined on overflow.
    const struct {
        std::int64_t inicio;
        std::int32_t segundos;
        std::int64_t fin;
    } casos[] = {
        {1772409600, 60, 1772409660}, {INT64_MAX, 1, INT64_MAX},        {INT64_MAX - 10, 60, INT64_MAX},
        {INT64_MIN, -1, INT64_MIN},   {INT64_MIN + 10, -60, INT64_MIN}, {INT64_MAX, -60, INT64_MAX - 60},
    };
    for (const auto& c : casos) {
        Intento i;
        i.inicio = c.inicio;
        i.segundos = c.segundos;
        EXPECT_EQ(i.fin(), c.fin) << c.inicio << " + " << c.segundos;
    }
}

TEST(Progreso, elfiltrodeleccion) {
    const std::vector<Intento> intentos = {intentoque(hora, 1, 1, 1), intentoque(2 * hora, 2, 2, 0),
                                           intentoque(3 * hora, 3, 3, 1), intentoque(4 * hora, 4, 4, 13)};
    struct Filtro {
        const char* nombre;
        // nullopt takes every attempt, while 0 is a lesson number like the others and selects only
        // its own.
        std::optional<std::int32_t> leccion;
        std::vector<double> puntuaciones;
    };
    const Filtro filtros[] = {
        {"every attempt", std::nullopt, {1, 2, 3, 4}},
        {"lesson 1", 1, {1, 3}},
        {"text files", 0, {2}},
        {"lesson 13", 13, {4}},
        {"a lesson never typed", 7, {}},
    };
    for (const auto& f : filtros) {
        const Progreso p = progreso(intentos, f.leccion, zonamasuna());
        std::vector<double> puntuaciones;
        for (const auto& punto : p.intentos) puntuaciones.push_back(punto.puntuacion);
        EXPECT_EQ(puntuaciones, f.puntuaciones) << f.nombre;
        EXPECT_EQ(p.movil.size(), f.puntuaciones.size()) << f.nombre;
    }
}

TEST(Progreso, sinintentosnohaycifras) {
    const Progreso p = progreso({}, std::nullopt, zonamasuna());
    EXPECT_TRUE(p.intentos.empty());
    EXPECT_TRUE(p.diarias.empty());
    EXPECT_TRUE(p.movil.empty());
}

TEST(Progreso, laescaladelgrafico) {
    struct Caso {
        const char* nombre;
        std::vector<Intento> intentos;
        // In order: the time axis's start, end and number of marks, whether those marks are hours,
        // the speed axis's top and number of marks, then a thirtieth of each axis's length. For 14
        // keys a second, steps of 2 need 8 marks counting zero; 35 days in steps of 5 also need 8.
        EscalaProgreso escala;
    };
    const Caso casos[] = {
        {"nothing to show", {}, {0, 2 * dia, 3, false, 1, 2, 2 * dia / 30, 1.0 / 30}},
        {"one slow day: its hours, a day's mean at its midnight drawn whole",
         {intentoque(10 * hora, 6, 0.4)},
         {medianoche, medianoche + dia, 9, true, 1, 2, 48 * 60, 1.0 / 30}},
        {"two attempts a minute apart on one day",
         {intentoque(18 * hora, 6, 2.3), intentoque(18 * hora + 120, 7, 2.5)},
         {medianoche, medianoche + dia, 9, true, 3, 4, 48 * 60, 0.1}},
        {"begun the day before, ended after midnight",
         {intentoque(30, 6, 2)},
         {medianoche - dia, medianoche + 2 * dia, 4, false, 2, 3, 3 * dia / 30, 2.0 / 30}},
        {"three days, up to 2.3 keys a second",
         {intentoque(10 * hora, 6, 2.3), intentoque(2 * dia + 9 * hora, 7, 1.5)},
         {medianoche - dia, medianoche + 4 * dia, 6, false, 3, 4, 5 * dia / 30, 0.1}},
        {"a month, up to 14 keys a second: every 5 days, every 2 keys",
         {intentoque(hora, 6, 14), intentoque(30 * dia + hora, 7, 3)},
         {medianoche - dia, medianoche + 34 * dia, 8, false, 14, 8, 35 * dia / 30, 14.0 / 30}},
        {"a year, up to 328 keys a second: every 50 days, every 50 keys",
         {intentoque(hora, 6, 328), intentoque(365 * dia + hora, 7, 3)},
         {medianoche - dia, medianoche + 399 * dia, 9, false, 350, 8, 400 * dia / 30, 350.0 / 30}},
        {"the fastest attempt on the top mark, drawn whole",
         {intentoque(10 * hora, 10, 4)},
         {medianoche, medianoche + dia, 9, true, 4, 5, 48 * 60, 4.0 / 30}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(escala(progreso(c.intentos, std::nullopt, zonamasuna()), zonamasuna()), c.escala)
            << c.nombre;
}

TEST(Progreso, pasosredondos) {
    struct Caso {
        double tope;
        std::int64_t pasos;
        Paso paso;
    };
    // Step sizes run 1, 2, 5 and their tens, and the smallest that covers tope within pasos steps
    // wins. For 21, steps of 2 would need 11, over the limit of 10, so it takes 5 steps of 5. Zero
    // still gets one step of 1, and for 1e300 the step stops at 10 to the 14th, short of the
    // value.
    const Caso casos[] = {
        {0, 10, {1, 1}},
        {0.4, 10, {1, 1}},
        {1, 10, {1, 1}},
        {10, 10, {1, 10}},
        {10.5, 10, {2, 6}},
        {14, 10, {2, 7}},
        {21, 10, {5, 5}},
        {33, 11, {5, 7}},
        {50, 10, {5, 10}},
        {51, 10, {10, 6}},
        {328, 10, {50, 7}},
        {1e9, 10, {100000000, 10}},
        {1e300, 10, {100000000000000, 10}},
    };
    for (const auto& c : casos) EXPECT_EQ(pasoredondo(c.tope, c.pasos), c.paso) << c.tope;
}

TEST(Progreso, losdiaslocalesalestedeGreenwich) {
    RelojFijo reloj;
    // A negative adelanto puts local time behind UTC, so local midnight comes at 05:00 UTC on the
    // same date, hence the + 5 * hora below.
    reloj.adelanto = -5 * hora;
    // 03:00 UTC on 2 March is still 1 March in New York in winter.
    const Progreso p = progreso({intentoque(4 * hora, 6, 2)}, std::nullopt, reloj);
    EXPECT_EQ(p.diarias, (std::vector<PuntoProgreso>{{1772409600 - dia + 5 * hora, 6, 2}}));
}

// A chart narrower than its attempts draws from the lowest and highest of each column: the picture
// (every column's extremes, in time order) is the same, and a series that fits is drawn whole.
TEST(Progreso, solohacefaltaloquesedibuja) {
    std::vector<PuntoProgreso> puntos;
    std::uint32_t semilla = 7;
    for (std::int64_t n = 0; n < 10000; ++n) {
        semilla = semilla * 1103515245u + 12345u;
        // The shift binds before the mask, which leaves 0 to 1023, so scores run from 0 to 10.23.
        puntos.push_back({1772409600 + 60 * n, double(semilla >> 16 & 1023) / 100.0, double(n % 9)});
    }
    // 5000 columns of two points hold all 10000, so nothing is left out.
    EXPECT_EQ(puntosadibujar(puntos, &PuntoProgreso::puntuacion, 5000), puntos);
    const int columnas = 700;
    const auto elegidos = puntosadibujar(puntos, &PuntoProgreso::puntuacion, columnas);
    EXPECT_LE(elegidos.size(), 2u * columnas);
    EXPECT_TRUE(std::is_sorted(elegidos.begin(), elegidos.end(),
                               [](const auto& a, const auto& b) { return a.instante < b.instante; }));
    // Every column keeps its lowest and highest score, and only points that were there.
    const double ancho = double(puntos.back().instante - puntos.front().instante + 1) / columnas;
    // Columns are numbered from 0 by seconds since the first point. The + 1 in ancho keeps the
    // last point, 599940 seconds on, in column 699; without it the division would give 700, a
    // column of its own.
    std::map<std::int64_t, std::pair<double, double>> extremos, vistos;
    for (const auto& p : puntos) {
        auto [it, nuevo] = extremos.try_emplace(
            std::int64_t(double(p.instante - puntos.front().instante) / ancho), p.puntuacion, p.puntuacion);
        it->second = {std::min(it->second.first, p.puntuacion), std::max(it->second.second, p.puntuacion)};
    }
    for (const auto& e : elegidos) {
        EXPECT_NE(std::find(puntos.begin(), puntos.end(), e), puntos.end());
        auto [it, nuevo] = vistos.try_emplace(
            std::int64_t(double(e.instante - puntos.front().instante) / ancho), e.puntuacion, e.puntuacion);
        it->second = {std::min(it->second.first, e.puntuacion), std::max(it->second.second, e.puntuacion)};
    }
    // The maps compare keys as well as values, so a column with no chosen point fails too.
    EXPECT_EQ(vistos, extremos);
}

}  // namespace
