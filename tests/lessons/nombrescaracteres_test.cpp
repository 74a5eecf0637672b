/*
 * Checks the Spanish name given to a character, passed and answered in Windows-1252.
 */
#include "lessons/nombrescaracteres.h"

#include <gtest/gtest.h>

#include "texto/texto1252.h"

TEST(NombresCaracteres, enpalabrasdelespanol) {
    struct Caso {
        const char* caracter;
        const char* nombre;
    };
    // For capitals "mayúscula" comes before the accent but after any other part of the name, and a
    // character without a name of its own, such as 7, stands for itself.
    const Caso casos[] = {
        {"a", "a"},
        {"b", "be"},
        {"w", "uve doble"},
        {"B", "be mayúscula"},
        {"ñ", "eñe"},
        {"Ñ", "eñe mayúscula"},
        {"á", "a con tilde"},
        {"Á", "a mayúscula con tilde"},
        {"ü", "u con diéresis"},
        {"Ç", "ce cedilla mayúscula"},
        {" ", "espacio"},
        {",", "coma"},
        {"¿", "abrir interrogación"},
        {"7", "7"},
        {"×", "×"},  // no upper case of its own
    };
    for (const Caso& c : casos)
        EXPECT_EQ(nombrecaracter(a1252(c.caracter)[0]), a1252(c.nombre)) << c.caracter;
}
