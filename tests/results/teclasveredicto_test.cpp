/*
 * Checks when a key press may act on a window that has just opened, with a clock the test moves by
 * hand. Each test calls abierta to mark the opening, moves the clock, then asks actua. A plain or
 * shifted key acts from 500 milliseconds on unless it is a repeat; one with Alt acts at once, even
 * repeated.
 */
#include "results/teclasveredicto.h"

#include <gtest/gtest.h>

#include "lessons/puertosmotor.h"
#include "tests/comun/relojamano.h"

namespace {

TEST(TeclasVeredicto, lasteclasdelejerciciononopulsannada) {
    struct Caso {
        const char* nombre;
        std::int64_t tras;  // milliseconds after the window opened
        bool repeticion;
        std::uint8_t shift;
        bool actua;
    };
    const Caso casos[] = {
        {"at once", 0, false, 0, false},
        {"still typing", 499, false, 0, false},
        {"shifted, still typing", 300, false, ssShift, false},
        {"half a second on", 500, false, 0, true},
        {"later", 4000, false, 0, true},
        {"a held key's repeat, later", 4000, true, 0, false},
        {"an accelerator at once", 0, false, ssAlt, true},
        {"an accelerator held", 100, true, ssAlt, true},
    };
    for (const Caso& c : casos) {
        RelojAMano reloj;
        // A start other than zero shows that the wait is measured from abierta, not from the
        // clock's origin.
        reloj.ahora = 70000;
        TeclasVeredicto teclas(reloj);
        teclas.abierta();
        reloj.ahora += c.tras;
        EXPECT_EQ(teclas.actua(c.repeticion, c.shift), c.actua) << c.nombre;
    }
}

// Each opening starts the half second again.
TEST(TeclasVeredicto, cadaaperturaesperadenuevo) {
    RelojAMano reloj;
    TeclasVeredicto teclas(reloj);
    teclas.abierta();
    reloj.ahora = 10000;
    EXPECT_TRUE(teclas.actua(false, 0));
    teclas.abierta();
    EXPECT_FALSE(teclas.actua(false, 0));
}

}  // namespace
