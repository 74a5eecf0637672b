// A class's report as a teacher asks for it, against the tests' throw-away server on this machine:
// signing in, reading the class's rows through the row-level policies, the figures, the page and
// the spreadsheet. A class of 30 with 3,000 attempts, and a school of 1,000 with 100,000.
#include <benchmark/benchmark.h>

#include <map>

#include "aula/informeaula.h"
#include "lessons/paquetecuenta.h"
#include "tests/aula/aulaprueba.h"

namespace {

AulaPrueba& aula() {
    static AulaPrueba servidor;
    return servidor;
}

// A class of `alumnos` learners with 100 attempts each, over 100 hours, every lesson, the teacher
// "tutor" in charge. Learners share one verifier: its making is not what is measured.
const std::string& clase(int alumnos) {
    static std::map<int, std::string> hechas;
    auto& nombre = hechas[alumnos];
    if (!nombre.empty()) return nombre;
    nombre = "clase" + std::to_string(alumnos);
    auto admin = aula().servidor.administrador();
    const std::string verificador = admin.verificador("clave", "x");
    CuentaTeclas cuenta;
    for (char c : std::string("asdfg hjklñ qwert yuiop")) {
        for (int i = 0; i < 20; ++i) cuenta.acierto(c);
        cuenta.error(c, 'x');
    }
    admin.ejecutarguion("BEGIN");
    for (int i = 0; i < alumnos; ++i)
        admin.ejecutar("SELECT teclario.alta_alumno($1, $2, $2, $3)",
                       {ParametroPg::texto(nombre), ParametroPg::texto(nombre + "_" + std::to_string(i)),
                        ParametroPg::texto(verificador)});
    admin.ejecutar(
        "INSERT INTO teclario.intentos (id, rol, leccion, inicio, segundos, aciertos, errores, pulsaciones,"
        " puntuacion, dificultad, cifras)"
        " SELECT gen_random_uuid(), ca.rol, 1 + g % 20, 1797000000 + g * 3600, 60 + g % 7, 500, g % 9,"
        " 2 + (g % 5) / 2.0, (g % 21) / 2.0, 2, $2"
        " FROM teclario.clasealumnos ca JOIN teclario.clases c ON c.id = ca.clase,"
        " generate_series(1, 100) g WHERE c.nombre = $1",
        {ParametroPg::texto(nombre), ParametroPg::binario(empaquetar(cuenta))});
    admin.ejecutarguion("COMMIT");
    admin.ejecutar("SELECT teclario.profesor_de('tutor', $1, $2)",
                   {ParametroPg::texto(nombre), ParametroPg::texto(verificador)});
    return nombre;
}

void BM_informe(benchmark::State& state) {
    const std::string& nombre = clase(int(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto tutor = aula().conectar("teclario_profesor_tutor", "clave");
        const auto informe = leerinforme(tutor, nombre, 1797422400, 3600);
        if (!informe || informe->alumnos.size() != std::size_t(state.range(0)))
            state.SkipWithError("no class");
        bytes = informehtml(*informe).size() + informecsv(*informe).size();
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_informe)->Arg(30)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
