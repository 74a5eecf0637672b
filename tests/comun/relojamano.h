#pragma once

#include <cstdint>

#include "results/teclasveredicto.h"

// A steady clock that stands where the test puts it.
struct RelojAMano : RelojMonotono {
    std::int64_t ahora = 0;
    std::int64_t milisegundos() const override { return ahora; }
};
