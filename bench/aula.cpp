// The classroom store against the PC's own, on this machine: a sign-in (SCRAM over TLS against the
// local PBKDF2 check), a finished lesson's save (outbox, then one round trip), and a lab of N
// learners, each on a connection of its own, finishing lessons at once: the save's p50 and p99.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <barrier>
#include <chrono>
#include <latch>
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

// Every attempt the server holds, of every learner.
std::int64_t intentosguardados() {
    return aula().servidor.administrador().ejecutar("SELECT count(*) FROM teclario.intentos").entero64(0, 0);
}

// The test server keeps its data only as long as the machine is up (fsync off); a school's server
// flushes every commit to its disk. Set for the whole server, and waited for: a new connection
// must see it.
void durabilidad(bool disco) {
    auto admin = aula().servidor.administrador();
    admin.ejecutarguion(std::string("ALTER SYSTEM SET fsync = ") + (disco ? "on" : "off"));
    admin.ejecutarguion("SELECT pg_reload_conf()");
    const std::string esperado = disco ? "on" : "off";
    while (aula().servidor.administrador().ejecutar("SELECT current_setting('fsync')").bytes(0, 0) !=
           esperado)
        std::this_thread::yield();
}

// A lab of N learners finishing lessons together. Each learner is a thread of its own that signs in
// and then saves, on its own connection, as a PC's program does. A round starts them all at once
// and ends when every one has saved one finished lesson; ten rounds an iteration. The save's p50
// and p99 over every round, the saves that failed, and the attempts the server does not hold
// (lost). The learners' threads and the server share this machine's cores. Second argument: 1, the
// server flushes every commit to the disk.
void BM_laboratorio(benchmark::State& state) {
    const int n = int(state.range(0));
    constexpr int rondas = 10;
    static std::vector<std::string> nombres;
    while (int(nombres.size()) < n) {
        nombres.push_back("alumno" + std::to_string(nombres.size()));
        aula().alumno(nombres.back(), "clave");
    }
    durabilidad(state.range(1) != 0);
    // The previous lab's connections end on the server a moment after its threads: they count
    // against the server's connection limit until then.
    while (aula()
               .servidor.administrador()
               .ejecutar("SELECT count(*) FROM pg_stat_activity WHERE usename LIKE 'teclario\\_alumno\\_%'")
               .entero64(0, 0) > 0)
        std::this_thread::yield();
    const std::int64_t antes = intentosguardados();
    std::vector<std::vector<double>> porhilo(static_cast<std::size_t>(n));
    std::atomic<int> errores = 0;
    std::atomic<bool> seguir = true;
    std::latch dentro(n);
    std::barrier inicio(n + 1), fin(n + 1);
    std::vector<std::thread> hilos;
    for (int i = 0; i < n; ++i)
        hilos.emplace_back([&, i] {
            Puesto pc(aula());
            if (pc.entrar(nombres[std::size_t(i)], "clave").estado != Acceso::dentro) ++errores;
            dentro.count_down();
            for (int ronda = 0;; ++ronda) {
                inicio.arrive_and_wait();
                if (!seguir) return;
                terminar(pc.estado, pc.cuenta);
                const auto t0 = std::chrono::steady_clock::now();
                if (pc.perfil.guardarresultado(1 + ronda % 20).estado != Escritura::escrita) ++errores;
                porhilo[std::size_t(i)].push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
                fin.arrive_and_wait();
            }
        });
    dentro.wait();  // the sign-ins are not timed
    for (auto _ : state)
        for (int r = 0; r < rondas; ++r) {
            inicio.arrive_and_wait();
            fin.arrive_and_wait();
        }
    seguir = false;
    inicio.arrive_and_wait();
    for (auto& h : hilos) h.join();
    std::vector<double> tiempos;
    for (auto& t : porhilo) tiempos.insert(tiempos.end(), t.begin(), t.end());
    std::sort(tiempos.begin(), tiempos.end());
    const auto enviados = std::int64_t(n) * std::int64_t(state.iterations()) * rondas;
    state.counters["p50_ms"] = tiempos[tiempos.size() / 2];
    state.counters["p99_ms"] = tiempos[tiempos.size() * 99 / 100];
    state.counters["errores"] = errores.load();
    state.counters["perdidos"] = double(enviados - (intentosguardados() - antes));
    durabilidad(false);
}
BENCHMARK(BM_laboratorio)
    ->ArgsProduct({{30, 60, 120, 200, 300}, {0, 1}})
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
