#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lessons/catalogo.h"
#include "profile/intento.h"

// A class's progress for its teacher, computed from the server's rows: per learner and per lesson,
// and the class's mean score week by week.

struct AlumnoClase {
    std::string nombre;    // UTF-8
    std::int32_t leccion;  // the lesson to go on with
};

struct IntentoClase {
    std::size_t alumno;  // index into the learners
    Intento intento;
    std::string cifras;  // the attempt's packed per-key figures
};

struct FilaInforme {
    std::string nombre;
    std::int32_t leccion = 1;
    std::int32_t superadas = 0;           // lessons whose current result (the newest attempt) is 5 or more
    std::optional<double> ultima, mejor;  // score of the newest attempt, and the best one
    std::optional<double> pulsaciones;    // keystrokes per second over all the time practised
    std::int64_t segundossemana = 0, segundos = 0;
    std::string debiles;  // up to three characters (Windows-1252), weakest first
};

struct SemanaInforme {
    std::int64_t inicio;  // Monday 00:00, local time, as seconds since 1970 UTC
    double media;         // mean score of the class's attempts that week
    std::int32_t intentos;
};

struct InformeClase {
    std::string clase;                 // UTF-8
    std::int64_t ahora;                // when it was made
    std::int64_t desfase;              // local time minus UTC, in seconds, for weeks and dates
    std::vector<FilaInforme> alumnos;  // by name
    std::array<std::int32_t, numlecciones + 1> superada{};  // [n]: learners whose lesson n is passed
    std::vector<SemanaInforme> semanas;                     // oldest first, only weeks with attempts
};

// Weeks start on Monday at 00:00 local time (`desfase` seconds ahead of UTC).
std::int64_t iniciosemana(std::int64_t instante, std::int64_t desfase);

InformeClase calcularinforme(std::string clase, const std::vector<AlumnoClase>& alumnos,
                             const std::vector<IntentoClase>& intentos, std::int64_t ahora,
                             std::int64_t desfase);

// The page a teacher opens in any browser and prints on A4: no script, nothing outside it, the
// chart as inline SVG.
std::string informehtml(const InformeClase& informe);
// One row per learner, for a spreadsheet: UTF-8 with a byte-order mark, semicolons, decimal commas.
std::string informecsv(const InformeClase& informe);
