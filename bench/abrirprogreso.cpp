// Opening the "Progreso" window on 10,000 attempts, offscreen: from the menu command (which reads
// the attempts from a real profile file and works out the chart's figures) to the window painted
// whole, in CPU time of the process (CLOCK_PROCESS_CPUTIME_ID), for every lesson and for one;
// "primera_cpu_ms" is the first opening, which makes the window, on every lesson.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPixmap>

#include "app/ventanas/formularios.h"
#include "app/ventanas/principal.h"
#include "bench/comun/aplicacionqt.h"
#include "bench/comun/cpu.h"
#include "profile/rutas.h"
#include "profile/ventanas/inicio.h"
#include "results/ventanas/progreso.h"
#include "sesion/sesion.h"
#include "tests/comun/carpetatemporal.h"
#include "tests/profile/entornoperfil.h"

namespace {

// Ana signed in with 10,000 attempts over 200 days, fifty a day, every lesson in turn.
class Ventanas {
  public:
    Ventanas() {
        aplicacionqt();
        setenv("XDG_DATA_HOME", carpeta_.ruta().c_str(), 1);
        crearformularios();
        Perfil perfil(sesion().almacen, sesion().estado);
        perfil.crearperfil("ana", "clave");
        Form6->hide();
        sesion().estado.usuario = "ana";
        ProfileStore::Transaccion t(sesion().almacen, ProfileStore::Transaccion::escritura);
        sesion().almacen.OpenKey(rutausuario("ana"), false);
        for (int k = 0; k < 10000; ++k)
            sesion().almacen.anadirintento({1 + k % 20, 1750000000 + (k / 50) * 86400 + (k % 50) * 600, 60,
                                            200 + k % 97, k % 13, 2.0 + (k % 30) / 10.0, (k % 101) / 10.0,
                                            2});
        sesion().almacen.CloseKey();
        t.confirmar();
    }
    ~Ventanas() { destruirformularios(); }

  private:
    CarpetaTemporal carpeta_;
};

void abrir(benchmark::State& state, int elegido) {
    Ventanas ventanas;
    // The first opening makes the window.
    const double primera = cpu_ms();
    Form1->Progreso1->trigger();
    QApplication::processEvents();
    benchmark::DoNotOptimize(Form11->grab());
    state.counters["primera_cpu_ms"] = cpu_ms() - primera;
    Form11->Leccion->setCurrentIndex(elegido);
    double cpu = 0;
    for (auto _ : state) {
        Form11->hide();
        QApplication::processEvents();
        const double antes = cpu_ms();
        Form1->Progreso1->trigger();
        QApplication::processEvents();
        benchmark::DoNotOptimize(Form11->grab());
        cpu += cpu_ms() - antes;
        if (!Form11->isVisible()) state.SkipWithError("not shown");
    }
    state.counters["cpu_ms"] = cpu / double(state.iterations());
}

void BM_abrirprogresotodas(benchmark::State& state) {
    abrir(state, 0);
}

void BM_abrirprogresoleccion5(benchmark::State& state) {
    abrir(state, 6);
}

}  // namespace

BENCHMARK(BM_abrirprogresotodas)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_abrirprogresoleccion5)->Unit(benchmark::kMillisecond)->MinTime(3.0);
