#include "profile/clave.h"

#include <gtest/gtest.h>

#include <regex>

#include "app/texto1252.h"

namespace {

// PBKDF2-HMAC-SHA256 of "contraseña" (Windows-1252), salt 00 01 ... 0F, 3 iterations.
const std::string sal = "000102030405060708090a0b0c0d0e0f";
const std::string derivada = "ef1b529bd5cddc253c39310f0ad922cf14e9b112b8601ab76a874ca0cb8eb7ee";

TEST(Clave, comprobarclave) {
    const std::string clave = a1252("contraseña");
    struct Caso {
        const char* nombre;
        std::string guardada;
        std::string tecleada;
        bool coincide;
    };
    const Caso casos[] = {
        {"hashed, right", "pbkdf2-sha256$3$" + sal + "$" + derivada, clave, true},
        {"hashed, wrong", "pbkdf2-sha256$3$" + sal + "$" + derivada, "contrasena", false},
        {"hashed, other count", "pbkdf2-sha256$4$" + sal + "$" + derivada, clave, false},
        {"hashed, count 0", "pbkdf2-sha256$0$" + sal + "$" + derivada, clave, false},
        {"hashed, count not a number", "pbkdf2-sha256$3x$" + sal + "$" + derivada, clave, false},
        {"hashed, short salt", "pbkdf2-sha256$3$" + sal.substr(2) + "$" + derivada, clave, false},
        {"hashed, key not hex", "pbkdf2-sha256$3$" + sal + "$" + derivada.substr(1) + "g", clave, false},
        {"hashed, key missing", "pbkdf2-sha256$3$" + sal, clave, false},
        {"marker alone is no plain password", "pbkdf2-sha256$", "pbkdf2-sha256$", false},
        {"plain, right", clave, clave, true},
        {"plain, longer", clave, clave + "s", false},
        {"plain, shorter", clave, clave.substr(1), false},
        {"marker without dollar is plain", "pbkdf2-sha256", "pbkdf2-sha256", true},
        {"empty stored text matches nothing", "", "", false},
    };
    for (const auto& c : casos) EXPECT_EQ(comprobarclave(c.guardada, c.tecleada), c.coincide) << c.nombre;
}

TEST(Clave, cifrarclave) {
    const std::string clave = a1252("contraseña");
    const std::string una = cifrarclave(clave), otra = cifrarclave(clave);
    const std::regex forma("pbkdf2-sha256\\$100000\\$[0-9a-f]{32}\\$[0-9a-f]{64}");
    EXPECT_TRUE(std::regex_match(una, forma)) << una;
    EXPECT_NE(una.substr(21, 32), otra.substr(21, 32));  // a fresh salt every time
    EXPECT_TRUE(esformacifrada(una));
    EXPECT_TRUE(comprobarclave(una, clave));
    EXPECT_FALSE(comprobarclave(una, "contrasena"));
}

}  // namespace
