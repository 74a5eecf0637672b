/*
 * Checks that key counts survive being packed into bytes and added back, and that a damaged packet
 * is refused whole. empaquetar writes a count out and sumarpaquete adds a packet to the count it
 * is given, so reading into an empty count gives a copy and reading into a full one gives a sum.
 * Both sides are compared as printed text, which covers attempts, errors and confusions together.
 */
#include "lessons/paquetecuenta.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Prints a count so that two can be compared and a difference read in the test's output. Keys
// without attempts are left out; each confusion reads as expected>pressed, then its times.
std::string figuras(const CuentaTeclas& c) {
    std::string texto;
    // An int counter, since a std::uint8_t would wrap from 255 to 0 and never end the loop.
    for (int t = 0; t < 256; ++t)
        if (c.intentos(std::uint8_t(t)))
            texto += std::to_string(t) + ":" + std::to_string(c.intentos(std::uint8_t(t))) + "/" +
                     std::to_string(c.errores(std::uint8_t(t))) + " ";
    for (const auto& p : c.confusiones())
        texto += std::to_string(p.esperada) + ">" + std::to_string(p.pulsada) + "x" +
                 std::to_string(p.veces) + " ";
    return texto;
}

// Counts that need one, two and five bytes, and the bytes at both ends of the code page.
CuentaTeclas variada() {
    CuentaTeclas c;
    c.sumar('a', 5, 0);
    c.sumar(0xF3, 300, 130);  // ó
    c.sumar(0xFF, 4000000000u, 3);
    c.sumar(0x00, 1, 1);
    // The confusions of each expected character add up to its errors, 128 + 2 = 130 for ó, because
    // a packet where they fall short or go beyond is refused.
    c.sumarconfusion(0xF3, 0xE1, 128);
    c.sumarconfusion(0xF3, 'o', 2);
    c.sumarconfusion(0xFF, 0x00, 3);
    c.sumarconfusion(0x00, 0xFF, 1);
    return c;
}

TEST(PaqueteCuenta, lascifrasvuelvenenterasysesuman) {
    const CuentaTeclas vacia, c = variada();
    for (const CuentaTeclas* cuenta : {&vacia, &c}) {
        CuentaTeclas leida;
        ASSERT_TRUE(sumarpaquete(leida, empaquetar(*cuenta)));
        EXPECT_EQ(figuras(leida), figuras(*cuenta));
    }
    // Adding to a count that already has figures must sum both kinds: 300 + 300 attempts, and 128
    // + 128 times for the pair.
    CuentaTeclas doble = variada();
    ASSERT_TRUE(sumarpaquete(doble, empaquetar(variada())));
    EXPECT_EQ(doble.intentos(0xF3), 600u);
    EXPECT_EQ(doble.veces(0xF3, 0xE1), 256u);
}

// A damaged packet adds nothing at all, not even what came before the damage.
TEST(PaqueteCuenta, unpaquetedanadonosumanada) {
    const std::string bueno = empaquetar(variada());
    // Packets that hold NUL bytes are built with an explicit length, as a plain literal would end
    // at the first one.
    const struct {
        const char* nombre;
        std::string paquete;
    } casos[] = {
        {"empty", ""},
        {"one byte more", bueno + '\0'},
        {"pairs short of the misses", std::string("\x01"
                                                  "a\x02\x02"
                                                  "\x01"
                                                  "ab\x01",
                                                  8)},
        {"pairs beyond the misses", std::string("\x01"
                                                "a\x02\x01"
                                                "\x01"
                                                "ab\x02",
                                                8)},
        {"more misses than judged", std::string("\x01"
                                                "a\x01\x02"
                                                "\x01"
                                                "ab\x02",
                                                8)},
        {"a count over 32 bits", std::string("\x01"
                                             "a\xFF\xFF\xFF\xFF\x1F\x00\x00",
                                             9)},
        {"a count that never ends", std::string("\x01"
                                                "a\xFF\xFF\xFF\xFF\xFF\xFF",
                                                8)},
        {"more keys than there are", std::string("\x81\x02", 2)},
        // The first key's count and the second's would wrap to one try and two misses.
        {"a key listed twice", std::string("\x02"
                                           "a\xFF\xFF\xFF\xFF\x0F\x01"
                                           "a\x02\x01"
                                           "\x01"
                                           "ab\x02",
                                           15)},
        {"keys out of order", std::string("\x02"
                                          "b\x01\x00"
                                          "a\x01\x00"
                                          "\x00",
                                          8)},
        {"a pair listed twice", std::string("\x01"
                                            "a\x04\x02"
                                            "\x02"
                                            "ab\x01"
                                            "ab\x01",
                                            11)},
    };
    for (const auto& c : casos) {
        CuentaTeclas cuenta;
        // The return value alone is not enough: a reader that added each key as it went could
        // answer false and still leave figures behind.
        EXPECT_FALSE(sumarpaquete(cuenta, c.paquete)) << c.nombre;
        EXPECT_TRUE(cuenta.vacia()) << c.nombre;
    }
    // Cuts the good packet at every length from nothing to one byte short of whole, so a reader
    // that takes an early end for a complete packet fails here.
    for (std::size_t n = 0; n < bueno.size(); ++n) {
        CuentaTeclas cuenta;
        EXPECT_FALSE(sumarpaquete(cuenta, bueno.substr(0, n))) << "cut at " << n;
        EXPECT_TRUE(cuenta.vacia()) << "cut at " << n;
    }
}

}  // namespace
