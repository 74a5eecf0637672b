/*
 * Checks two number formats with a decimal comma against one table: textoreal gives up to fifteen
 * significant digits, and textocifra gives the first four characters of that text.
 */
#include "results/cifras.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* nombre;
    double valor;
    const char* real;
    const char* cifra;
};

const Caso casos[] = {
    {"zero", 0.0, "0", "0"},
    {"whole", 10.0, "10", "10"},
    {"half", 7.5, "7,5", "7,5"},
    {"cut, not rounded", 6.6667, "6,6667", "6,66"},
    {"nines are cut too", 9.999, "9,999", "9,99"},
    {"float32 seen in double", double(7.1f), "7,09999990463257", "7,09"},
    {"eighth", 8.125, "8,125", "8,12"},
    {"two thirds", 20.0 / 3.0, "6,66666666666667", "6,66"},
    {"score at Difícil", 40.0 / 70.0 * 10.0, "5,71428571428571", "5,71"},
    {"small fixed", 0.00001, "0,00001", "0,00"},
    {"below fixed range", 0.000001, "1E-6", "1E-6"},
    {"largest fixed", 123456789012345.0, "123456789012345", "1234"},
    {"too large for fixed", 1e15, "1E15", "1E15"},
    {"scientific mantissa", 1.5e20, "1,5E20", "1,5E"},
    {"negative", -2.25, "-2,25", "-2,2"},
    {"rounds to fifteen digits", 0.1 + 0.2, "0,3", "0,3"},
};

TEST(Cifras, textorealytextocifra) {
    for (const auto& c : casos) {
        EXPECT_EQ(textoreal(c.valor), c.real) << c.nombre;
        EXPECT_EQ(textocifra(c.valor), c.cifra) << c.nombre;
    }
}

}  // namespace
