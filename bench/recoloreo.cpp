#include <benchmark/benchmark.h>

#include <utility>

#include "app/formato.h"
#include "tests/app/vistaformatomemoria.h"

namespace {

constexpr std::int32_t longitudmaxima = 10500;  // the longest text a loaded file gives

// A text half typed: every third judged character wrong, the rest right, then untyped.
std::vector<Color> textomediotecleado(Color fuente, Color bien, Color mal) {
    std::vector<Color> colores(longitudmaxima, fuente);
    for (std::int32_t i = 0; i < longitudmaxima / 2; ++i) colores[i] = i % 3 == 2 ? mal : bien;
    return colores;
}

void BM_cambiarcolor(benchmark::State& state) {
    Color viejo = rgb(0, 128, 0), nuevo = rgb(0, 0, 255);
    VistaFormatoMemoria vista(textomediotecleado(rgb(0, 0, 0), viejo, rgb(255, 0, 0)));
    for (auto _ : state) {
        cambiarcolor(vista, viejo, nuevo);
        std::swap(viejo, nuevo);  // the next pass recolours the same characters back
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * longitudmaxima);
}
BENCHMARK(BM_cambiarcolor);

void BM_aplicarfuente(benchmark::State& state) {
    const Color bien = rgb(0, 128, 0), mal = rgb(255, 0, 0);
    VistaFormatoMemoria vista(textomediotecleado(rgb(0, 0, 0), bien, mal));
    const Fuente fuente{12, rgb(0, 0, 128), {.negrita = true}, 0};
    for (auto _ : state) {
        aplicarfuente(vista, fuente, bien, mal);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * longitudmaxima);
}
BENCHMARK(BM_aplicarfuente);

}  // namespace
