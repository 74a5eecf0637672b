/*
 * Checks how a stored password is compared, when it counts as outdated and how a new one is
 * hashed. Known stored forms with a varied iteration count feed comprobarclave and clavedesfasada,
 * and the output of cifrarclave is then passed back through both, so the writing and the reading
 * side must agree on one format.
 */
#include "profile/clave.h"

#include <gtest/gtest.h>

#include <regex>

#include "profile/formaconocida.h"
#include "texto/texto1252.h"

namespace {

TEST(Clave, comprobarclave) {
    const std::string clave = a1252("contraseña");
    const std::string forma = formaconocida();
    // The stored form is marker, count, salt and derived key, separated by dollar signs; what
    // follows the last one is the key.
    const std::string derivada = forma.substr(forma.rfind('$') + 1);
    using enum Cotejo;
    struct Caso {
        const char* nombre;
        std::string guardada;
        std::string tecleada;
        Cotejo cotejo;
    };
    // A count above 1000000 is reported as danada, even when it fits no integer, while exactly
    // 1000000 is still computed and merely fails to match. Other malformed forms are distinta: the
    // short salt, for example, has 15 bytes instead of 16. Text that lacks the marker with its
    // dollar sign is compared as a plain password, but an empty stored text matches nothing, not
    // even an empty password.
    const Caso casos[] = {
        {"hashed, right", forma, clave, coincide},
        {"hashed, wrong", forma, "contrasena", distinta},
        {"hashed, other count", formaconocida("4"), clave, distinta},
        {"hashed, count 0", formaconocida("0"), clave, distinta},
        {"hashed, negative count", formaconocida("-3"), clave, distinta},
        {"hashed, count not a number", formaconocida("3x"), clave, distinta},
        {"hashed, count above a million", formaconocida("1000001"), clave, danada},
        {"hashed, count of a million is no damage", formaconocida("1000000"), clave, distinta},
        {"hashed, count of ten million", formaconocida("10000000"), clave, danada},
        {"hashed, count beyond any integer", formaconocida("99999999999999999999999"), clave, danada},
        {"hashed, short salt", "pbkdf2-sha256$3$0102030405060708090a0b0c0d0e0f$" + derivada, clave, distinta},
        {"hashed, key not hex", forma.substr(0, forma.size() - 1) + "g", clave, distinta},
        {"hashed, key missing", forma.substr(0, forma.rfind('$')), clave, distinta},
        {"marker alone is no plain password", "pbkdf2-sha256$", "pbkdf2-sha256$", distinta},
        {"plain, right", clave, clave, coincide},
        {"plain, longer", clave, clave + "s", distinta},
        {"plain, shorter", clave, clave.substr(1), distinta},
        {"marker without dollar is plain", "pbkdf2-sha256", "pbkdf2-sha256", coincide},
        {"empty stored text matches nothing", "", "", distinta},
    };
    for (const auto& c : casos) EXPECT_EQ(comprobarclave(c.guardada, c.tecleada), c.cotejo) << c.nombre;
}

TEST(Clave, clavedesfasada) {
    struct Caso {
        std::string guardada;
        bool desfasada;
    };
    // Plain text and any count below 100000 are outdated; 100000 itself is not, and neither is a
    // higher one.
    const Caso casos[] = {
        {"secreto", true},
        {formaconocida("1"), true},
        {formaconocida("99999"), true},
        {formaconocida("100000"), false},
        {formaconocida("200000"), false},
    };
    for (const auto& c : casos) EXPECT_EQ(clavedesfasada(c.guardada), c.desfasada) << c.guardada;
}

TEST(Clave, cifrarclave) {
    const std::string clave = a1252("contraseña");
    const std::string una = cifrarclave(clave), otra = cifrarclave(clave);
    // The salt is 16 bytes and the key 32, written as 32 and 64 lower-case hexadecimal digits.
    const std::regex forma("pbkdf2-sha256\\$100000\\$[0-9a-f]{32}\\$[0-9a-f]{64}");
    EXPECT_TRUE(std::regex_match(una, forma)) << una;
    // The salt starts at 21: 14 characters of marker with its dollar sign, then 7 for the count
    // 100000 and the next dollar sign.
    EXPECT_NE(una.substr(21, 32), otra.substr(21, 32));  // a fresh salt every time
    EXPECT_TRUE(esformacifrada(una));
    EXPECT_EQ(comprobarclave(una, clave), Cotejo::coincide);
    EXPECT_EQ(comprobarclave(una, "contrasena"), Cotejo::distinta);
    // Were a new hash already outdated, the count used for writing and the limit used for checking
    // would have drifted apart.
    EXPECT_FALSE(clavedesfasada(una));
}

}  // namespace
