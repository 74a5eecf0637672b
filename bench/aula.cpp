// The classroom store against the PC's own, on this machine: a sign-in (SCRAM over TLS against the
// local PBKDF2 check), a finished lesson's save (outbox, then one round trip), and a lab of N
// learners, each on a connection of its own, finishing lessons at once or within a few seconds:
// the save's p50 and p99, and what each save costs the server and the learners' side.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <barrier>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <latch>
#include <mutex>
#include <optional>
#include <random>
#include <semaphore>
#include <thread>

#include "tests/aula/aulaprueba.h"

namespace {

// One server for the whole run, with room for the largest lab, counting what each statement costs
// it.
AulaPrueba& aula() {
    static AulaPrueba servidor(400, "shared_preload_libraries = 'pg_stat_statements'\n");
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

// Time on a core and time waiting for one, in nanoseconds, of the processes or threads whose
// scheduler figures these files hold (/proc/.../schedstat).
struct Tiempos {
    double encore = 0, encola = 0;
};

Tiempos tiemposde(const std::vector<std::string>& ficheros) {
    Tiempos t;
    for (const auto& f : ficheros) {
        std::ifstream entrada(f);
        double corrido = 0, esperado = 0;
        if (entrada >> corrido >> esperado) {
            t.encore += corrido;
            t.encola += esperado;
        }
    }
    return t;
}

// The server's processes, and this process's threads (the learners').
Tiempos tiemposservidor() {
    std::vector<std::string> ficheros;
    for (pid_t p : aula().servidor.procesos())
        ficheros.push_back("/proc/" + std::to_string(p) + "/schedstat");
    return tiemposde(ficheros);
}

Tiempos tiemposclientes() {
    std::vector<std::string> ficheros;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/task"))
        ficheros.push_back(e.path().string() + "/schedstat");
    return tiemposde(ficheros);
}

// What the server's executor spent on the saves' statement, and the log it wrote for them, since
// the last reset.
struct Sentencia {
    double llamadas = 0, milisegundos = 0, walbytes = 0;
};

Sentencia sentenciaguardar() {
    const auto f = aula().servidor.administrador().ejecutar(
        "SELECT coalesce(sum(calls), 0)::float8, coalesce(sum(total_exec_time), 0)::float8,"
        " coalesce(sum(wal_bytes), 0)::float8 FROM pg_stat_statements"
        " WHERE query LIKE 'INSERT INTO teclario.intentos%'");
    return {f.real(0, 0), f.real(0, 1), f.real(0, 2)};
}

// Other learners' rows on the server while it lives, as a district's server holds them: `intentos`
// attempts, twenty a learner, each with its per-key figures (rows only: these learners never sign
// in).
class Relleno {
  public:
    explicit Relleno(std::int64_t intentos) : intentos_(intentos) {
        if (intentos_ == 0) return;
        const std::string ultimo = std::to_string(intentos_ - 1);
        const std::string alumnos =
            "INSERT INTO teclario.alumnos (rol, nombre) SELECT 'teclario_alumno_relleno' || g, 'relleno'"
            " FROM generate_series(0, " +
            ultimo + " / 20) g;";
        const std::string suyos =
            "INSERT INTO teclario.intentos (id, rol, leccion, inicio, segundos, aciertos, errores,"
            " pulsaciones, puntuacion, dificultad, cifras) SELECT gen_random_uuid(),"
            " 'teclario_alumno_relleno' || (g / 20), 1 + g % 20, 1700000000 + g, 60, 534, 2, 9, 9.9, 2,"
            " decode(repeat('01', 200), 'hex') FROM generate_series(0, " +
            ultimo + ") g;";
        aula().servidor.administrador().ejecutarguion(alumnos + suyos +
                                                      "ANALYZE teclario.alumnos, teclario.intentos");
    }
    ~Relleno() {
        if (intentos_ == 0) return;
        auto admin = aula().servidor.administrador();
        admin.ejecutarguion(
            "DELETE FROM teclario.intentos WHERE rol LIKE 'teclario\\_alumno\\_relleno%';"
            "DELETE FROM teclario.alumnos WHERE rol LIKE 'teclario\\_alumno\\_relleno%'");
        admin.ejecutarguion("VACUUM ANALYZE teclario.alumnos, teclario.intentos");
    }

  private:
    std::int64_t intentos_;
};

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

// One lab PC signing learners in one after another, its outbox made at its first sign-in as the
// local store's file is. Argument: other learners' attempts on the server (a district's).
void BM_entrar_aula(benchmark::State& state) {
    alumna();
    Relleno relleno(state.range(0));
    Puesto pc(aula());
    for (auto _ : state) {
        const auto r = pc.entrar("ANA", a1252("CONTRASEÑA"));
        if (r.estado == Acceso::rechazado || r.estado == Acceso::fallido) state.SkipWithError("sign-in");
    }
}
BENCHMARK(BM_entrar_aula)->Arg(0)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The connection alone, the larger part of a sign-in: TLS, SCRAM and a new process on the server.
void BM_conectar_aula(benchmark::State& state) {
    const AccesoPg acceso{.usuario = alumna(), .clave = *claveservidor(a1252("contraseña"))};
    for (auto _ : state) ConexionPg conexion(aula().servidor.configuracion(), acceso);
}
BENCHMARK(BM_conectar_aula)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// Argument: other learners' attempts on the server (a district's).
void BM_guardar_aula(benchmark::State& state) {
    alumna();
    Relleno relleno(state.range(0));
    Puesto pc(aula());
    pc.entrar("ana", a1252("contraseña"));
    aula().servidor.administrador().ejecutarguion(
        "SET client_min_messages = warning; CREATE EXTENSION IF NOT EXISTS pg_stat_statements;"
        "SELECT pg_stat_statements_reset()");
    const Tiempos antes = tiemposservidor();
    for (auto _ : state) {
        terminar(pc.estado, pc.cuenta);
        if (pc.perfil.guardarresultado(1).estado != Escritura::escrita) state.SkipWithError("save");
    }
    // Per save: the server's core time and its executor time for the insert.
    const Sentencia sentencia = sentenciaguardar();
    state.counters["srv_us"] =
        (tiemposservidor().encore - antes.encore) / double(state.iterations()) / 1000.0;
    state.counters["insert_us"] = 1000.0 * sentencia.milisegundos / std::max(sentencia.llamadas, 1.0);
}
BENCHMARK(BM_guardar_aula)->Arg(0)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first save of a session: the learner's connection (a new server process) meets the
// attempts' table for the first time.
void BM_guardar_aula_primero(benchmark::State& state) {
    alumna();
    std::optional<Puesto> pc;
    for (auto _ : state) {
        state.PauseTiming();
        pc.emplace(aula());  // the previous PC, its outbox and its connection go untimed
        pc->entrar("ana", a1252("contraseña"));
        terminar(pc->estado, pc->cuenta);
        state.ResumeTiming();
        if (pc->perfil.guardarresultado(1).estado != Escritura::escrita) state.SkipWithError("save");
    }
}
BENCHMARK(BM_guardar_aula_primero)->Unit(benchmark::kMillisecond)->UseRealTime();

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
// and then saves, on its own connection, as a PC's program does. The lab is timed once every
// learner is at work: each has saved one lesson, the first of its session (which
// BM_guardar_aula_primero times on its own), before the rounds begin. A round starts them all at
// once and ends when every one has saved one finished lesson. Third argument: 0, every learner saves in
// the same instant (ten rounds an iteration); otherwise each learner's save comes at a random moment
// within that many milliseconds of the round's start, as a class finishing "together" does (three
// rounds an iteration; fixed seeds). Second argument: 1, the server flushes every commit to the disk.
// Reported: the save's p50 and p99, the saves that failed and the attempts the server does not hold
// (lost); and per save, the server's core time (all its processes: backends, log writer,
// checkpointer) and its time waiting for a core, the same for the learners' threads (the part a
// lab's 30 PCs do on their own), the server's executor time for the insert and the log it wrote.
// The learners' threads and the server share this machine's cores.
void BM_laboratorio(benchmark::State& state) {
    const int n = int(state.range(0));
    const auto reparto = std::chrono::milliseconds(state.range(2));
    const int rondas = reparto.count() == 0 ? 10 : 3;
    static std::vector<std::string> nombres;
    while (int(nombres.size()) < n) {
        nombres.push_back("alumno" + std::to_string(nombres.size()));
        aula().alumno(nombres.back(), "clave");
    }
    aula().servidor.administrador().ejecutarguion(
        "SET client_min_messages = warning; CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
    durabilidad(state.range(1) != 0);
    // The previous lab's connections end on the server a moment after its threads: they count
    // against the server's connection limit until then.
    while (aula()
               .servidor.administrador()
               .ejecutar("SELECT count(*) FROM pg_stat_activity WHERE usename LIKE 'teclario\\_alumno\\_%'")
               .entero64(0, 0) > 0)
        std::this_thread::yield();
    std::vector<std::vector<double>> porhilo(static_cast<std::size_t>(n));
    std::atomic<int> errores = 0;
    std::once_flag primerfallo;  // the first failure's message goes to the output: a miss is reported
    auto fallo = [&](const std::string& que, const std::string& mensaje) {
        ++errores;
        std::call_once(primerfallo, [&] { std::fprintf(stderr, "%s: %s\n", que.c_str(), mensaje.c_str()); });
    };
    std::atomic<bool> seguir = true;
    std::chrono::steady_clock::time_point comienzo;  // of the round; written before `inicio`
    // Each PC keeps its outbox on its own disk, where the one flush of a save waits for nobody; 300
    // outboxes on this machine's one disk would queue their flushes behind each other. In memory
    // here: a PC's own save to its disk is what BM_guardar_local measures.
    const CarpetaTemporal bandejas("/dev/shm");
    std::latch dentro(n);
    // A class signs in over minutes, not in one instant, and the sign-ins are not what is measured:
    // a few at a time, so that 300 of them on this machine's two cores do not overrun the deadline
    // of a sign-in (SCRAM and TLS on both sides) and leave learners out of the lab.
    std::counting_semaphore<> entrando(8);
    std::barrier inicio(n + 1), fin(n + 1);
    std::vector<std::thread> hilos;
    for (int i = 0; i < n; ++i)
        hilos.emplace_back([&, i] {
            std::mt19937 azar(std::uint32_t(i + 1));
            std::uniform_int_distribution<std::int64_t> momento(
                0, std::chrono::duration_cast<std::chrono::microseconds>(reparto).count());
            Puesto pc(aula(), bandejas.ruta() + "/" + std::to_string(i));
            entrando.acquire();
            const auto t0 = std::chrono::steady_clock::now();
            if (const auto r = pc.entrar(nombres[std::size_t(i)], "clave"); r.estado != Acceso::dentro)
                fallo("entrar " + nombres[std::size_t(i)] + " tras " +
                          std::to_string(
                              std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count()) +
                          " s",
                      r.mensaje);
            entrando.release();
            terminar(pc.estado, pc.cuenta);
            if (const auto r = pc.perfil.guardarresultado(1); r.estado != Escritura::escrita)
                fallo("guardar " + nombres[std::size_t(i)], r.mensaje);
            dentro.count_down();
            for (int ronda = 0;; ++ronda) {
                inicio.arrive_and_wait();
                if (!seguir) return;
                terminar(pc.estado, pc.cuenta);
                if (reparto.count() > 0)
                    std::this_thread::sleep_until(comienzo + std::chrono::microseconds(momento(azar)));
                const auto t0 = std::chrono::steady_clock::now();
                if (const auto r = pc.perfil.guardarresultado(1 + ronda % 20); r.estado != Escritura::escrita)
                    fallo("guardar " + nombres[std::size_t(i)], r.mensaje);
                porhilo[std::size_t(i)].push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
                fin.arrive_and_wait();
            }
        });
    dentro.wait();  // the sign-ins and first saves are not timed
    const std::int64_t antes = intentosguardados();
    aula().servidor.administrador().ejecutarguion("SELECT pg_stat_statements_reset()");
    const Tiempos servidor0 = tiemposservidor(), clientes0 = tiemposclientes();
    for (auto _ : state)
        for (int r = 0; r < rondas; ++r) {
            comienzo = std::chrono::steady_clock::now();
            inicio.arrive_and_wait();
            fin.arrive_and_wait();
        }
    const Tiempos servidor1 = tiemposservidor(), clientes1 = tiemposclientes();
    const Sentencia sentencia = sentenciaguardar();
    seguir = false;
    inicio.arrive_and_wait();
    for (auto& h : hilos) h.join();
    std::vector<double> tiempos;
    for (auto& t : porhilo) tiempos.insert(tiempos.end(), t.begin(), t.end());
    std::sort(tiempos.begin(), tiempos.end());
    const auto enviados = std::int64_t(n) * std::int64_t(state.iterations()) * rondas;
    const double porguardado = 1000.0 * double(enviados);  // ns -> us per save
    state.counters["p50_ms"] = tiempos[tiempos.size() / 2];
    state.counters["p99_ms"] = tiempos[tiempos.size() * 99 / 100];
    state.counters["errores"] = errores.load();
    state.counters["perdidos"] = double(enviados - (intentosguardados() - antes));
    state.counters["srv_us"] = (servidor1.encore - servidor0.encore) / porguardado;
    state.counters["srv_cola_us"] = (servidor1.encola - servidor0.encola) / porguardado;
    state.counters["cli_us"] = (clientes1.encore - clientes0.encore) / porguardado;
    state.counters["cli_cola_us"] = (clientes1.encola - clientes0.encola) / porguardado;
    state.counters["insert_us"] =
        sentencia.llamadas > 0 ? 1000.0 * sentencia.milisegundos / sentencia.llamadas : 0;
    state.counters["wal_B"] = sentencia.llamadas > 0 ? sentencia.walbytes / sentencia.llamadas : 0;
    double carga[1] = {0};
    getloadavg(carga, 1);
    state.counters["carga"] = carga[0];
    durabilidad(false);
}
BENCHMARK(BM_laboratorio)
    ->ArgsProduct({{30, 60, 120, 200, 300}, {0, 1}, {0, 1000, 5000}})
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
