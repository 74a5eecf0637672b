// Restoring a large backup into a store shared by six learners, and exporting a long history as CSV.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/comun/cpu.h"
#include "lessons/paquetecuenta.h"
#include "profile/relojpared.h"
#include "results/exportacion.h"
#include "tests/profile/entornoperfil.h"

namespace {

// At one attempt a minute, 60,000 of them reach back about 41 days and 16 hours from the newest.
constexpr int intentoscopia = 60000;

// A typical exercise's per-key figures, packed, as an SQL literal.
std::string cifrasenhex() {
    CuentaTeclas cuenta;
    for (char c : std::string("asdfghjklqwertyuiop ")) cuenta.sumar(static_cast<unsigned char>(c), 25, 2);
    for (char c : std::string("asdfghjklqwertyuiop "))
        cuenta.sumarconfusion(static_cast<unsigned char>(c), 'x', 2);
    // The packed figures are the same for every row, so the literal is built once per statement
    // and not once per attempt.
    const std::string paquete = empaquetar(cuenta);
    static constexpr char cifra[] = "0123456789ABCDEF";
    std::string hex = "X'";
    // Taking each byte as unsigned keeps the shift below from giving a negative index for bytes of
    // 0x80 and above: 0xF1 gives 15 and 1, so "F1".
    for (const unsigned char b : paquete) {
        hex += cifra[b >> 4];
        hex += cifra[b & 0xF];
    }
    return hex + "'";
}

// `cuantos` attempts of the user, one a minute back from `hasta`, each with its figures.
void anadirintentos(const std::string& fichero, const std::string& usuario, int cuantos, std::int64_t hasta) {
    // The recursive part counts k from 0 to cuantos - 1. The seed row comes out whatever the limit
    // is, so a count of 0 would still insert one attempt. The values are matched to the columns of
    // intentos by position, and the user must already exist under the folded name given here.
    modificar(fichero, "WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k + 1 < " +
                           std::to_string(cuantos) +
                           ") INSERT INTO intentos SELECT (SELECT id FROM claves WHERE plegado = CAST('" +
                           usuario + "' AS BLOB)), 1 + k % 20, " + std::to_string(hasta) +
                           " - 60 * k, 50, 200 + k % 50, k % 9, 4.0, 7.5, 2, " + cifrasenhex() + " FROM n");
}

// The six learners' store, and Ana's backup of 60,000 attempts made from another store.
struct Ficheros {
    // Members are initialised in the order they are declared, so the folder must stand before the
    // two paths made from it.
    CarpetaTemporal carpeta;
    std::string almacen = carpeta.fichero("perfiles.sqlite3");
    std::string copia = carpeta.fichero("copia.sqlite3");
    std::string bytesalmacen;

    Ficheros() {
        const std::int64_t ahora = relojsistema().ahora();
        {
            // The source store is needed only until the backup has been written to `copia`, which
            // lies in the other folder.
            CarpetaTemporal otra;
            const std::string origen = otra.fichero("perfiles.sqlite3");
            {
                // This inner block ends the store object's life before SQL is run directly on the
                // same file.
                ProfileStore almacen(origen);
                SessionState estado;
                Perfil(almacen, estado).crearperfil("ana", "clave");
            }
            anadirintentos(origen, "ana", intentoscopia, ahora - 3600);
            ProfileStore almacen(origen);
            SessionState estado;
            // The user is set by hand here, with no sign-in, to choose whose data the backup
            // takes.
            estado.usuario = "ana";
            if (Perfil(almacen, estado).copiarseguridad(copia).estado != Escritura::escrita) std::abort();
        }
        {
            ProfileStore destino(almacen);
            SessionState estado;
            Perfil perfil(destino, estado);
            for (const char* nombre : {"ana", "luis", "eva", "pablo", "marta", "juan"})
                perfil.crearperfil(nombre, "clave");
        }
        // 500 attempts a minute apart cover a little over eight hours, starting 90 days back. The
        // backup's oldest is under 42 days old, so none of Ana's attempts there share a start time
        // with those in this store.
        for (const char* nombre : {"ana", "luis", "eva", "pablo", "marta", "juan"})
            anadirintentos(almacen, nombre, 500, ahora - 3600 * 24 * 90);
        // The checkpoint moves what is still in the write-ahead log into the main file. Without it
        // the bytes read next, from the main file alone, could lack the latest rows.
        modificar(almacen, "PRAGMA wal_checkpoint(TRUNCATE)");
        bytesalmacen = contenido(almacen);
    }
};

void BM_restaurar60000enunalmacende6(benchmark::State& state) {
    Ficheros f;
    double cpu = 0;
    for (auto _ : state) {
        // Each pass starts from the same six-learner store, put back off the clock. The side files
        // go before the main file is rewritten, since a log left by the last pass belongs to other
        // contents.
        state.PauseTiming();
        ::unlink((f.almacen + "-wal").c_str());
        ::unlink((f.almacen + "-shm").c_str());
        poner(f.almacen, f.bytesalmacen);
        ProfileStore almacen(f.almacen);
        SessionState estado;
        Perfil perfil(almacen, estado);
        MenuPrueba menu(perfil, estado);
        if (perfil.leerperfil("ana", "clave", menu).estado != Acceso::dentro) state.SkipWithError("sign-in");
        state.ResumeTiming();
        const double antes = cpu_ms();
        const auto r = perfil.restaurarcopia(f.copia, menu);
        // This counter covers the restore call alone, while the benchmark's own time runs on to
        // the end of the pass, when the menu, profile and store are destroyed.
        cpu += cpu_ms() - antes;
        if (r.estado != Restauracion::restaurada) state.SkipWithError(r.mensaje.c_str());
    }
    state.counters["cpu_ms"] = cpu / double(state.iterations());
}

std::vector<Intento> diezmil() {
    std::vector<Intento> intentos;
    const std::int64_t ahora = relojsistema().ahora();
    // The list runs from newest to oldest, a minute apart, with lessons cycling from 1 to 20. The
    // figure divided by ten goes through float first, so it carries float rounding: k = 1 gives
    // about 0.1000000015, not the double nearest 0.1.
    for (int k = 0; k < 10000; ++k)
        intentos.push_back({1 + k % 20, ahora - 60 * k, 50 + k % 7, 200 + k % 50, k % 9, 4.0 + k % 3,
                            double(float(k % 100) / 10.0f), 2});
    return intentos;
}

}  // namespace

void BM_exportar10000(benchmark::State& state) {
    // The attempts are made once, outside the loop, so the time is that of the export alone.
    const std::vector<Intento> intentos = diezmil();
    CarpetaTemporal carpeta;
    const std::string csv = carpeta.fichero("intentos.csv");
    const std::string perfiles = carpeta.fichero("teclario/perfiles.sqlite3");
    for (auto _ : state)
        if (const auto r = exportarcsv(intentos, csv, perfiles); r.estado != Escritura::escrita)
            state.SkipWithError(r.mensaje.c_str());
}

// The fixed count also bounds the untimed work, since every pass repeats the store's reset and a
// sign-in.
BENCHMARK(BM_restaurar60000enunalmacende6)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_exportar10000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
