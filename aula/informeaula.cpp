/*
 * Reads a class from the server in three queries (its id, its learners, their attempts) and passes
 * plain vectors to calcularinforme, which does all the arithmetic. The learners' query also builds
 * an index from role to position, because calcularinforme ties an attempt to its learner by
 * position in the vector.
 */
#include "aula/informeaula.h"

#include <unordered_map>

std::optional<InformeClase> leerinforme(ConexionPg& conexion, const std::string& clase, std::int64_t ahora,
                                        std::int64_t desfase) {
    const auto id =
        conexion.ejecutar("SELECT id FROM teclario.clases WHERE nombre = $1", {ParametroPg::texto(clase)});
    if (id.filas() == 0) return std::nullopt;
    const auto parametro = ParametroPg::entero(id.entero(0, 0));
    // The left join keeps learners with no progress row, who count as being on lesson 1.
    const auto filas = conexion.ejecutar(
        "SELECT a.rol, a.nombre, coalesce(p.leccion, 1) FROM teclario.clasealumnos ca"
        " JOIN teclario.alumnos a ON a.rol = ca.rol LEFT JOIN teclario.progreso p ON p.rol = a.rol"
        " WHERE ca.clase = $1",
        {parametro});
    std::vector<AlumnoClase> alumnos;
    std::unordered_map<std::string, std::size_t> indice;
    for (int i = 0; i < filas.filas(); ++i) {
        // Taken before the push_back below, so the size is the position this learner is about to
        // get.
        indice.emplace(filas.bytes(i, 0), alumnos.size());
        alumnos.push_back({filas.bytes(i, 1), filas.entero(i, 2)});
    }
    const auto f = conexion.ejecutar(
        "SELECT i.rol, i.leccion, i.inicio, i.segundos, i.aciertos, i.errores, i.pulsaciones, i.puntuacion,"
        " i.dificultad, i.cifras FROM teclario.intentos i JOIN teclario.clasealumnos ca ON ca.rol = i.rol"
        " WHERE ca.clase = $1 ORDER BY i.inicio, i.id",  // a tie in start goes to the higher id, as in
                                                         // resultados
        {parametro});
    std::vector<IntentoClase> intentos;
    intentos.reserve(std::size_t(f.filas()));
    for (int i = 0; i < f.filas(); ++i) {
        const auto alumno = indice.find(f.bytes(i, 0));
        // The queries are separate statements, so a learner may join the class between them;
        // attempts without a known position are left out.
        if (alumno == indice.end()) continue;
        intentos.push_back({alumno->second,
                            Intento{f.entero(i, 1), f.entero64(i, 2), f.entero(i, 3), f.entero(i, 4),
                                    f.entero(i, 5), f.real(i, 6), f.real(i, 7), f.entero(i, 8)},
                            f.bytes(i, 9)});
    }
    return calcularinforme(clase, alumnos, intentos, ahora, desfase);
}
