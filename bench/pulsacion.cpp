// Cost of one judged keystroke through the engine, with the statistics refresh it triggers,
// at a built-in lesson (538 characters) and at the longest loaded text (10,500 characters).
// The cost must not grow with the text.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "lessons/catalogo.h"
#include "lessons/motorejercicio.h"
#include "results/estadisticas.h"

namespace {

// Keeps each character's colour, as the exercise view does.
struct VistaColores : VistaEjercicio {
    std::vector<Color> colores;
    bool tienefoco() const override { return false; }
    void darfoco() override {}
    void recolorear(std::int32_t i, Color c, Juzgado) override { colores[static_cast<std::size_t>(i)] = c; }
    void borrar() override {}
    void formatosiguiente(std::int32_t, Color) override {}
    void anadirparrafo(const std::string&) override {}
    void cursoralprincipio() override {}
};

struct VistaFiguras : VistaEstadisticas {
    std::array<std::string, 8> textos;
    std::array<Color, 8> colores{};
    void ponertexto(Figura f, const std::string& t) override { textos[static_cast<std::size_t>(f)] = t; }
    void ponercolor(Figura f, Color c) override { colores[static_cast<std::size_t>(f)] = c; }
};

struct Nada : VentanaPrincipal, RelojEstadisticas, GuiaTeclas, JuegoTeclas, VentanaFinal, DestinoResultado {
    void darfoco() override {}
    void FormKeyPress(char&) override {}
    void arrancar() override {}
    void parar() override {}
    void mostrarguia(std::uint16_t, std::uint8_t) override {}
    void ocultarguia(std::uint16_t) override {}
    void colorearguia(Color) override {}
    void teclajuego(char) override {}
    void finjuego() override {}
    void mostrar() override {}
    void guardarresultado(std::int32_t) override {}
};

std::string textolargo() {
    std::string texto;
    while (texto.size() < 10500)
        texto += "Esto es una buena prueba de un texto de la vida real, con acentos: est\xE1 bien. ";
    texto.resize(10500);
    return texto;
}

// With a count, each judged key is also counted per key, as in the program.
void teclear(benchmark::State& state, const std::string& texto, bool contando = false) {
    SessionState estado;
    estado.dificultad = 2;
    estado.colorbien = 0xFF0000;
    estado.colormal = 0x0000FF;
    VistaColores vista;
    vista.colores.assign(texto.size(), 0);
    VistaFiguras figuras;
    Estadisticas estadisticas(estado, figuras);
    Nada nada;
    MotorEjercicio motor(estado, {vista, nada, nada, nada, nada, estadisticas, nada, nada});
    CuentaTeclas cuenta;
    if (contando) motor.contaren(cuenta);
    motor.ponertexto(texto);

    std::size_t i = 0;
    for (auto _ : state) {
        // Every seventh key is wrong, so both paths are measured.
        char tecla = i % 7 == 6 ? '#' : texto[i];
        motor.Memo1KeyPress(tecla);
        if (++i == texto.size()) {
            motor.ponertexto(texto);  // once every text length: negligible per key
            i = 0;
        }
    }
    benchmark::DoNotOptimize(vista.colores.data());
    state.SetItemsProcessed(state.iterations());
}

void BM_PulsacionLeccion1(benchmark::State& state) {
    teclear(state, textoleccion(1));
}
void BM_PulsacionTextoDe10500(benchmark::State& state) {
    teclear(state, textolargo());
}
void BM_PulsacionLeccion1Contando(benchmark::State& state) {
    teclear(state, textoleccion(1), true);
}

}  // namespace

BENCHMARK(BM_PulsacionLeccion1);
BENCHMARK(BM_PulsacionTextoDe10500);
BENCHMARK(BM_PulsacionLeccion1Contando);
