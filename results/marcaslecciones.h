#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "lessons/catalogo.h"
#include "profile/profilestore.h"

// What the "Lecciones" menu marks beside a lesson.
struct MarcaLeccion {
    bool aprobada = false;  // its stored score passes
    bool reanudar = false;  // the lesson the learner goes on with
    bool operator==(const MarcaLeccion&) const = default;
};
using MarcasLecciones = std::array<MarcaLeccion, numlecciones>;  // lesson n at n - 1

// Lesson n's stored score at n - 1, none for a lesson never finished; `leccion` the stored lesson
// to go on with: 1 to 20, or anything else for none (0 before any, 21 once the last is passed).
MarcasLecciones marcaslecciones(const std::array<std::optional<double>, numlecciones>& puntuaciones,
                                std::int32_t leccion);

// The marks of a learner's profile as stored now. A value that cannot be read marks nothing, so the
// menu still opens; nobody signed in (an empty name) has no marks.
MarcasLecciones leermarcaslecciones(ProfileStore& almacen, std::string_view usuario);
