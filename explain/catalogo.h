#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "lessons/tablateclas.h"

// The explanation pages of the twenty lessons: what each page says and where its marks go.

// Panel positions of the arrow and the square that point at the keyboard picture.
struct MarcasPagina {
    Punto flecha;
    Punto cuadro;
};

struct PaginaExplicacion {
    std::string texto;  // Windows-1252, without the sentence that invites to the next page
    std::optional<MarcasPagina> marcas;
};

// How many pages lesson leccion has; 0 outside 1..20.
std::int32_t numpaginas(std::int32_t leccion);

// Page pagina (0-based) of lesson leccion; only for 1 <= leccion <= 20 and pagina < numpaginas(leccion).
const PaginaExplicacion& paginaexplicacion(std::int32_t leccion, std::int32_t pagina);
