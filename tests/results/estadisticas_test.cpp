/*
 * Checks how the statistics turn the session's counters into score, speed, texts and colours. A
 * test fills SessionState, calls actualizarestadisticas or Timer1Timer, and reads the outcome from
 * the state and from a recording view. Score and speed are written back into the state, so the
 * tests look at both sides.
 */
#include "results/estadisticas.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "results/cifras.h"

namespace {

constexpr Color bien = rgb(0, 0, 255);
constexpr Color mal = rgb(255, 0, 0);

// Keeps every change in the order it came, as the labels would see it.
struct VistaOrdenada : VistaEstadisticas {
    std::vector<std::pair<Figura, std::string>> cambios;  // texts, and colours as "#" + number
    std::map<Figura, std::string> textos;
    std::map<Figura, Color> colores;
    // The list keeps repeated writes and their order, while the map keeps the latest text of a
    // figure. Clearing one leaves the other intact.
    void ponertexto(Figura f, const std::string& t) override {
        cambios.emplace_back(f, t);
        textos[f] = t;
    }
    void ponercolor(Figura f, Color c) override {
        cambios.emplace_back(f, "#" + std::to_string(c));
        colores[f] = c;
    }
};

// The state and the view are declared before estadisticas, which is handed references to them, so
// they are built first and destroyed last.
struct Ventana {
    SessionState estado;
    VistaOrdenada vista;
    Estadisticas estadisticas{estado, vista};
    Ventana() {
        estado.colorbien = bien;
        estado.colormal = mal;
        estado.dificultad = 2;
    }
};

// The score is hits / (hits + errors * difficulty) * 10. With 40 hits and 10 errors, difficulty 2
// gives 40 / 60 * 10, shown as "6,66", and difficulty 0 ignores the errors and gives 10.
TEST(Estadisticas, puntuacionporlasdificultades) {
    struct Caso {
        std::int32_t aciertos, errores, dificultad;
        const char* texto;
    };
    const Caso casos[] = {
        {40, 10, 1, "8"},   {40, 10, 2, "6,66"}, {40, 10, 3, "5,71"},
        {25, 0, 3, "10"},   {1, 1, 1, "5"},      {40, 10, 0, "10"},  // an edited difficulty is used as it is
        {1, 99, 1, "0,10"},                                          // float32 0.1 reads 0.100000001490116
    };
    for (const auto& c : casos) {
        Ventana v;
        v.estado.aciertos = c.aciertos;
        v.estado.errores = c.errores;
        v.estado.dificultad = c.dificultad;
        v.estadisticas.actualizarestadisticas();
        EXPECT_EQ(v.vista.textos[Figura::eapuntuacion], c.texto)
            << c.aciertos << "/" << c.errores << "/" << c.dificultad;
    }
}

// The fourth argument is the previous score, returned when there are no hits or when the divisor
// is zero, as in 5 + 5 * -1.
TEST(Estadisticas, sinaciertoslapuntuacionsequedacomoestaba) {
    EXPECT_EQ(calcularpuntuacion(0, 5, 2, 0.0f), 0.0f);
    EXPECT_EQ(calcularpuntuacion(0, 5, 2, 7.5f), 7.5f);
    EXPECT_EQ(calcularpuntuacion(5, 5, -1, 3.0f), 3.0f);  // a zero divisor is never divided by
    EXPECT_EQ(calcularpuntuacion(7, 0, 2, 0.0f), 10.0f);
}

// The colour is chosen from the text already cut, and the boundary is 5: "4,99" is still bad, "5"
// is good. "10" must be read as a number, since its first character alone would place it with "1".
TEST(Estadisticas, colordelapuntuacion) {
    struct Caso {
        const char* texto;
        Color color;
    };
    const Caso casos[] = {{"0", mal},  {"4,99", mal},  {"1", mal},     {"10", bien},
                          {"5", bien}, {"5,71", bien}, {"9,99", bien}, {"6", bien}};
    for (const auto& c : casos) EXPECT_EQ(colorpuntuacion(c.texto, bien, mal), c.color) << c.texto;
}

TEST(Estadisticas, refrescoenorden) {
    Ventana v;
    v.estado.gaciertos = 120;
    v.estado.gerrores = 7;
    v.estado.gpuntuacion = 7.1f;
    v.estado.gpulsaciones = 2.5f;
    v.estado.aciertos = 40;
    v.estado.errores = 10;
    v.estado.pulsaciones = 3.0f;
    v.estadisticas.actualizarestadisticas();

    const std::string b = "#" + std::to_string(bien), m = "#" + std::to_string(mal);
    // The counters get their colour before their text. The two score colours come last, after both
    // score texts are written.
    const std::vector<std::pair<Figura, std::string>> esperado = {
        {Figura::egaciertos, b},   {Figura::egaciertos, "120"},    {Figura::egerrores, m},
        {Figura::egerrores, "7"},  {Figura::egpuntuacion, "7,09"}, {Figura::egpulsaciones, "2,5"},
        {Figura::eaaciertos, b},   {Figura::eaaciertos, "40"},     {Figura::eaerrores, m},
        {Figura::eaerrores, "10"}, {Figura::eapulsaciones, "3"},   {Figura::eapuntuacion, "6,66"},
        {Figura::eapuntuacion, b}, {Figura::egpuntuacion, b},
    };
    EXPECT_EQ(v.vista.cambios, esperado);
    EXPECT_EQ(v.estado.puntuacion, float(40.0 / 60.0 * 10.0));
}

// With no hits the score stays at its initial 0, so both scores are below 5 and red.
TEST(Estadisticas, antesdelprimeraciertoceroenrojo) {
    Ventana v;
    v.estado.errores = 3;
    v.estadisticas.actualizarestadisticas();
    EXPECT_EQ(v.vista.textos[Figura::eapuntuacion], "0");
    EXPECT_EQ(v.vista.colores[Figura::eapuntuacion], mal);
    EXPECT_EQ(v.vista.colores[Figura::egpuntuacion], mal);
}

TEST(Estadisticas, pulsacionesporsegundo) {
    Ventana v;
    v.estado.aciertos = 6;
    v.estado.errores = 1;
    v.estadisticas.Timer1Timer();  // the first tick counts one second before dividing
    EXPECT_EQ(v.estado.segundos, 1);
    // Speed counts hits and errors together: 6 + 1 keystrokes over 1 second. On the second tick 7
    // / 2 is cut to 3.
    EXPECT_EQ(v.estado.pulsaciones, 7.0f);
    v.estadisticas.Timer1Timer();
    EXPECT_EQ(v.estado.segundos, 2);
    EXPECT_EQ(v.estado.pulsaciones, 3.0f);  // whole division
    EXPECT_EQ(v.vista.textos[Figura::eapulsaciones], "3");
}

TEST(Estadisticas, enjuegoelrelojnocuentaylosguionesquedan) {
    Ventana v;
    v.estado.aciertos = 6;
    // Puts real figures in the labels first, so the dashes checked below must come from
    // borraractuales.
    v.estadisticas.actualizarestadisticas();
    v.estado.modojuego = true;
    v.estadisticas.borraractuales();
    // Empties the log but not the text and colour maps: an empty log then proves that the tick
    // wrote nothing, and the maps still show the dashes.
    v.vista.cambios.clear();
    v.estadisticas.Timer1Timer();
    EXPECT_EQ(v.estado.segundos, 0);
    EXPECT_TRUE(v.vista.cambios.empty());
    for (Figura f : {Figura::eaaciertos, Figura::eaerrores, Figura::eapuntuacion, Figura::eapulsaciones}) {
        EXPECT_EQ(v.vista.textos[f], "-");
        EXPECT_EQ(v.vista.colores[f], rgb(0, 0, 0));
    }
}

}  // namespace
