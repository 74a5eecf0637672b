#pragma once

#include <cstdint>

#include "profile/relojpared.h"

// A wall clock that says what the test sets, in a zone a fixed number of seconds ahead of UTC.
struct RelojFijo : RelojPared {
    std::int64_t instante = 0;
    std::int64_t adelanto = 0;

    std::int64_t ahora() const override { return instante; }
    std::int64_t desfase(std::int64_t) const override { return adelanto; }
};
