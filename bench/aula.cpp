// The classroom store against the PC's own, on this machine: a sign-in (SCRAM over TLS against the
// local PBKDF2 check), a finished lesson's save (outbox, then one round trip), and a lab of N
// learners, each on a connection of its own, finishing lessons at once: the save's p50 and p99.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <barrier>
#include <chrono>
#include <thread>

#include "tests/aula/aulaprueba.h"

namespace {

// One server for the whole run, with room for the largest lab.
AulaPrueba& aula() {
    static AulaPrueba servidor(400);
    return servidor;
}

const std::string& alumna() {
    static const std::string rol = aula().alumno("Ana", a1252("Contraseña"));
    return rol;
}

void terminar(SessionState& estado, CuentaTeclas& cuenta) {
    estado.segundos = 60;
    estado.aciertos = 534;
    estado.errores = 2;
    estado.pulsaciones = 9;
    estado.puntuacion = 9.9f;
    for (char c : std::string("asdf jklñ")) cuenta.acierto(c);
}

void BM_entrar_local(benchmark::State& state) {
    EntornoPerfil e;
    e.perfil.crearperfil("Ana", a1252("Contraseña"));
    for (auto _ : state) {
        e.estado = SessionState{};
        if (e.perfil.leerperfil("ANA", a1252("CONTRASEÑA"), e.menu).estado != Acceso::dentro)
            state.SkipWithError("sign-in");
    }
}
BENCHMARK(BM_entrar_local)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_entrar_aula(benchmark::State& state) {
    alumna();
    for (auto _ : state) {
        Puesto pc(aula());
        const auto r = pc.entrar("ANA", a1252("CONTRASEÑA"));
        if (r.estado == Acceso::rechazado || r.estado == Acceso::fallido) state.SkipWithError("sign-in");
    }
}
BENCHMARK(BM_entrar_aula)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_guardar_local(benchmark::State& state) {
    EntornoPerfil e;
    CuentaTeclas cuenta;
    Perfil perfil(e.almacen, e.estado, &cuenta);
    perfil.crearperfil("Ana", "clave");
    perfil.leerperfil("ana", "clave", e.menu);
    for (auto _ : state) {
        terminar(e.estado, cuenta);
        if (perfil.guardarresultado(1).estado != Escritura::escrita) state.SkipWithError("save");
    }
}
BENCHMARK(BM_guardar_local)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_guardar_aula(benchmark::State& state) {
    alumna();
    Puesto pc(aula());
    pc.entrar("ana", a1252("contraseña"));
    for (auto _ : state) {
        terminar(pc.estado, pc.cuenta);
        if (pc.perfil.guardarresultado(1).estado != Escritura::escrita) state.SkipWithError("save");
    }
}
BENCHMARK(BM_guardar_aula)->Unit(benchmark::kMillisecond)->UseRealTime();

// N learners signed in at once, each saving ten lessons as fast as it can after a common start.
void BM_laboratorio(benchmark::State& state) {
    const int n = int(state.range(0));
    static std::vector<std::string> nombres;
    while (int(nombres.size()) < n) {
        nombres.push_back("alumno" + std::to_string(nombres.size()));
        aula().alumno(nombres.back(), "clave");
    }
    std::vector<std::unique_ptr<Puesto>> puestos;
    for (int i = 0; i < n; ++i) {
        puestos.push_back(std::make_unique<Puesto>(aula()));
        puestos.back()->entrar(nombres[std::size_t(i)], "clave");
    }
    std::vector<double> tiempos;
    std::atomic<int> errores = 0;
    for (auto _ : state) {
        std::vector<std::vector<double>> porhilo(static_cast<std::size_t>(n));
        std::barrier salida(n);
        std::vector<std::thread> hilos;
        for (int i = 0; i < n; ++i)
            hilos.emplace_back([&, i] {
                Puesto& pc = *puestos[std::size_t(i)];
                salida.arrive_and_wait();
                for (int k = 0; k < 10; ++k) {
                    terminar(pc.estado, pc.cuenta);
                    const auto t0 = std::chrono::steady_clock::now();
                    if (pc.perfil.guardarresultado(1 + k).estado != Escritura::escrita) ++errores;
                    porhilo[std::size_t(i)].push_back(
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                            .count());
                }
            });
        for (auto& h : hilos) h.join();
        for (auto& t : porhilo) tiempos.insert(tiempos.end(), t.begin(), t.end());
    }
    std::sort(tiempos.begin(), tiempos.end());
    state.counters["p50_ms"] = tiempos[tiempos.size() / 2];
    state.counters["p99_ms"] = tiempos[tiempos.size() * 99 / 100];
    state.counters["errores"] = errores.load();
}
BENCHMARK(BM_laboratorio)->Arg(30)->Arg(60)->Arg(120)->Arg(200)->Arg(300)->Iterations(3)->UseRealTime();

}  // namespace
