/*
 * Checks which modifier states let a key type a character: Alt or Ctrl prevents it, whether alone,
 * together or with Shift, while Shift or a held mouse button does not.
 */
#include "lessons/puertosmotor.h"

#include <gtest/gtest.h>

namespace {

TEST(PuertosMotor, conaltoctrlnoseescribe) {
    struct Caso {
        const char* nombre;
        std::uint8_t shift;
        bool teclea;
    };
    const Caso casos[] = {
        {"alone", 0, true},
        {"Shift", ssShift, true},
        {"Alt", ssAlt, false},
        {"Ctrl", ssCtrl, false},
        {"Alt and Shift", ssAlt | ssShift, false},
        {"Ctrl and Alt", ssCtrl | ssAlt, false},
        {"with a mouse button held", ssLeft, true},
    };
    for (const Caso& c : casos) EXPECT_EQ(tecleacaracter(c.shift), c.teclea) << c.nombre;
}

}  // namespace
