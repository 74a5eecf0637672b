// Storing a lesson result (guardarresultado) with its row of the history against storing it without
// one, on real profile files with the program's settings (write-ahead log, synchronous=FULL). The
// file without a history is an unmarked one from before files were marked: the store keeps its two
// tables and appends nothing there, so what it costs is storing the result alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/comun/cpu.h"
#include "tests/comun/relojfijo.h"
#include "tests/profile/entornoperfil.h"

namespace {

// Ana signed in on a file of her own holding her twenty lessons; each store comes a minute after the
// one before, as a learner's would, with figures of its own (a store of the same figures again would
// change no page, and SQLite would write nothing).
class Medida {
  public:
    // With `figuras`, each store carries the per-key figures of a typed exercise, as after a lesson.
    explicit Medida(bool historia, bool figuras = false) : figuras_(figuras) {
        poner(fichero_, ficherosano());
        if (!historia)
            modificar(fichero_, "PRAGMA application_id = 0; DROP INDEX claves_raiz; DROP TABLE intentos");
        reloj_.instante = 1772409600;
        perfil_.usarreloj(reloj_);
        perfil_.leerperfil("ana", "clave", menu_);
        estado_.segundos = 60;
    }

    bool guardar() {
        reloj_.instante += 60;
        const std::int32_t vez = std::int32_t(reloj_.instante / 60 % 1000);
        estado_.aciertos = 200 + vez;
        estado_.errores = vez % 17;
        estado_.pulsaciones = 3.0f + float(vez) / 1000.0f;
        estado_.puntuacion = float(vez % 100) / 10.0f;
        if (figuras_) {
            // Lesson 1's keys, about 530 judged with a few misses, a new mix every time.
            for (char c : std::string("asdfg "))
                cuenta_.sumar(static_cast<unsigned char>(c), 80 + std::uint32_t(vez % 7),
                              std::uint32_t(vez % 3));
            cuenta_.sumarconfusion('f', 'g', 1 + std::uint32_t(vez % 3));
            cuenta_.sumarconfusion('d', 's', 1);
        }
        return perfil_.guardarresultado(1 + std::int32_t(reloj_.instante / 60 % 20)).estado ==
               Escritura::escrita;
    }
    std::uint64_t leerteclas() { return perfil_.leerteclas().estado.totalerrores(); }

  private:
    CarpetaTemporal carpeta_;
    std::string fichero_ = carpeta_.fichero("perfiles.sqlite3");
    ProfileStore almacen_{fichero_};
    SessionState estado_;
    bool figuras_;
    CuentaTeclas cuenta_;
    Perfil perfil_{almacen_, estado_, &cuenta_};
    MenuPrueba menu_{perfil_, estado_};
    RelojFijo reloj_;
};

void BM_guardarresultado(benchmark::State& state) {
    Medida m(state.range(0) != 0);
    for (auto _ : state)
        if (!m.guardar()) state.SkipWithError("not stored");
}

// Both in turn in every iteration, so that the load of a shared machine falls on both alike.
// "proporcion_cpu" and "proporcion_real" are the store with the addition over the store without it.
void comparar(benchmark::State& state, Medida& sin, Medida& con) {
    using Reloj = std::chrono::steady_clock;
    double cpusin = 0, cpucon = 0;
    std::chrono::duration<double, std::milli> realsin{}, realcon{};
    for (auto _ : state) {
        const double c0 = cpu_ms();
        const auto r0 = Reloj::now();
        if (!sin.guardar()) state.SkipWithError("not stored");
        const double c1 = cpu_ms();
        const auto r1 = Reloj::now();
        if (!con.guardar()) state.SkipWithError("not stored");
        cpucon += cpu_ms() - c1;
        realcon += Reloj::now() - r1;
        cpusin += c1 - c0;
        realsin += r1 - r0;
    }
    const double vueltas = double(state.iterations());
    state.counters["sin_cpu_us"] = 1e3 * cpusin / vueltas;
    state.counters["con_cpu_us"] = 1e3 * cpucon / vueltas;
    state.counters["proporcion_cpu"] = cpucon / cpusin;
    state.counters["sin_real_us"] = 1e3 * realsin.count() / vueltas;
    state.counters["con_real_us"] = 1e3 * realcon.count() / vueltas;
    state.counters["proporcion_real"] = realcon / realsin;
}

// The result with its row of the history, against the result alone.
void BM_conhistoriafrentesin(benchmark::State& state) {
    Medida sin(false), con(true);
    comparar(state, sin, con);
}

// The result and its row with the exercise's per-key figures, against the two without them.
void BM_configurasfrentesin(benchmark::State& state) {
    Medida sin(true), con(true, true);
    comparar(state, sin, con);
}

// Reading the per-key figures back, as the weak-keys window and drill do, once 10,000 finished
// exercises carry their own in their rows of the history.
void BM_leerteclas(benchmark::State& state) {
    Medida m(true, true);
    for (int k = 0; k < 10000; ++k)
        if (!m.guardar()) state.SkipWithError("not stored");
    for (auto _ : state) benchmark::DoNotOptimize(m.leerteclas());
}

}  // namespace

BENCHMARK(BM_leerteclas)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_guardarresultado)
    ->ArgName("historia")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);
BENCHMARK(BM_conhistoriafrentesin)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(4.0);
BENCHMARK(BM_configurasfrentesin)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(4.0);
