// The learner's figures laid on the keyboard: per key, its band, the weakest marked, and what
// hovering tells.
#include "lessons/mapadebil.h"

#include <gtest/gtest.h>

#include "lessons/golpesteclas.h"
#include "texto/texto1252.h"

namespace {

// The single Windows-1252 byte of a character written here in UTF-8, unsigned so that accented
// letters stay above 127.
unsigned char byte(const char* utf8) {
    return std::uint8_t(a1252(utf8).at(0));
}

// Throws when the map lacks the key, which fails the test at once. The reference returned points
// into the map, so the map must outlive it.
const TeclaDebil& tecla(const std::vector<TeclaDebil>& mapa, std::uint8_t vk) {
    for (const auto& t : mapa)
        if (t.vk == vk) return t;
    throw std::runtime_error("no such key");
}

TEST(MapaDebil, bandasporfranja) {
    struct Caso {
        std::uint32_t intentos, errores;
        Banda banda;
    };
    // A rate on a boundary belongs to the higher band: 2 errors in 100 is already menos5, and 20
    // is desde20. Bands ask for no minimum of attempts, so 3 misses in 3 tries count as 100 %.
    for (const Caso& c :
         {Caso{0, 0, Banda::sindatos}, Caso{100, 1, Banda::menos2}, Caso{100, 2, Banda::menos5},
          Caso{100, 9, Banda::menos10}, Caso{100, 19, Banda::menos20}, Caso{100, 20, Banda::desde20},
          Caso{3, 3, Banda::desde20}})
        EXPECT_EQ(bandade(c.intentos, c.errores), c.banda) << c.intentos << " " << c.errores;
}

// A key gathers every character typed with it; the five worst keys with enough attempts are marked.
TEST(MapaDebil, cadateclasumasuscaracteres) {
    // Key A adds up to 80 + 20 + 10 = 110 attempts and 2 + 6 + 0 = 8 errors: 7.3 %, shown as 7 %
    // and banded as menos10.
    CuentaTeclas c;
    c.sumar('a', 80, 2);
    c.sumar(byte("á"), 20, 6);  // the dead key, then A: counts for A
    c.sumar('A', 10, 0);
    // Added as 5, 1, 2 and expected in the hover text as 5, 2, 1: the pairs of the key's
    // characters are sorted together by times.
    c.sumarconfusion(byte("á"), 'a', 5);
    c.sumarconfusion(byte("á"), byte("à"), 1);
    c.sumarconfusion('a', 's', 2);
    // These four at 10 % and A at 7 % fill the five places, which leaves P out at 2 %.
    for (const char* k : {"r", "t", "e", "o"}) c.sumar(byte(k), 50, 5);
    c.sumar('p', 50, 1);
    c.sumar('q', 19, 19);  // too few attempts to be among the weakest
    const auto mapa = mapadebil(c);

    const TeclaDebil& a = tecla(mapa, 'A');
    EXPECT_EQ(a.intentos, 110u);
    EXPECT_EQ(a.errores, 8u);
    EXPECT_EQ(a.banda, Banda::menos10);
    EXPECT_EQ(a.ayuda, a1252("Tecla «a»: 110 veces, 8 errores (7 %)\n"
                             "«a» pulsada en lugar de «á»: 5 veces\n"
                             "«s» pulsada en lugar de «a»: 2 veces\n"
                             "«à» pulsada en lugar de «á»: 1 vez"));
    // Too few attempts keep Q from being marked, yet its band still shows its rate of 100 %.
    EXPECT_EQ(tecla(mapa, 'Q').banda, Banda::desde20);
    EXPECT_FALSE(tecla(mapa, 'Q').peor);
    for (std::uint8_t vk : {'A', 'R', 'T', 'E', 'O'}) EXPECT_TRUE(tecla(mapa, vk).peor) << vk;
    EXPECT_FALSE(tecla(mapa, 'P').peor);
    EXPECT_EQ(tecla(mapa, 'Z').ayuda, a1252("Tecla «z»: todavía sin escribir"));
    // The attempts at á went to A, so the dead key has none of its own.
    EXPECT_EQ(tecla(mapa, vkagudo).banda, Banda::sindatos);
    for (const auto& t : mapa) EXPECT_TRUE(rectangulotecla(t.vk).has_value());
}

// Each band's tint, pinned, and the letters on it readable: a contrast of 4.5 at least.
TEST(MapaDebil, coloresdelasbandas) {
    struct Caso {
        Banda banda;
        std::optional<Color> tinte;
        Color letra;
    };
    const Color negro = rgb(0, 0, 0), blanco = rgb(255, 255, 255);
    const Caso casos[] = {
        {Banda::sindatos, std::nullopt, negro},     {Banda::menos2, rgb(255, 255, 178), negro},
        {Banda::menos5, rgb(254, 204, 92), negro},  {Banda::menos10, rgb(253, 141, 60), negro},
        {Banda::menos20, rgb(227, 26, 28), blanco}, {Banda::desde20, rgb(128, 0, 38), blanco},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(colorbanda(c.banda), c.tinte) << int(c.banda);
        EXPECT_EQ(colorletra(c.banda), c.letra) << int(c.banda);
        if (c.tinte) {
            EXPECT_GE(contraste(*c.tinte, c.letra), 4.5) << int(c.banda);
        }
    }
    // Lighter for fewer errors, so the order reads in grey too.
    for (std::size_t b = 2; b < numbandas; ++b)
        EXPECT_LT(contraste(*colorbanda(Banda(b)), negro), contraste(*colorbanda(Banda(b - 1)), negro)) << b;
}

TEST(MapaDebil, contraste) {
    struct Caso {
        Color a, b;
        double razon;
    };
    // The ratio does not depend on the order of the two colours. It runs from 1 for equal ones to
    // 21 for black and white, which is (1 + 0.05) / (0 + 0.05) on their relative luminance.
    const Caso casos[] = {
        {rgb(0, 0, 0), rgb(255, 255, 255), 21.0},       {rgb(255, 255, 255), rgb(0, 0, 0), 21.0},
        {rgb(119, 119, 119), rgb(255, 255, 255), 4.48}, {rgb(0, 0, 255), rgb(255, 255, 255), 8.59},
        {rgb(200, 30, 40), rgb(200, 30, 40), 1.0},
    };
    for (const Caso& c : casos) EXPECT_NEAR(contraste(c.a, c.b), c.razon, 0.01) << c.a << " " << c.b;
}

TEST(MapaDebil, lateclaenunpunto) {
    const auto mapa = mapadebil(CuentaTeclas{});
    struct Caso {
        Punto punto;
        std::optional<std::uint8_t> vk;
    };
    // D: 112, 75 to 136, 97; F beside it from 139.
    const Caso casos[] = {{{112, 75}, 'D'},
                          {{135, 96}, 'D'},
                          {{136, 80}, std::nullopt},
                          {{139, 80}, 'F'},
                          {{0, 0}, std::nullopt}};
    for (const Caso& c : casos) {
        // Left and top edges belong to the key, right and bottom ones do not, so (136, 80) falls
        // in the gap before F and gives a null pointer.
        const TeclaDebil* t = teclaen(mapa, c.punto);
        EXPECT_EQ(t ? std::optional<std::uint8_t>(t->vk) : std::nullopt, c.vk)
            << c.punto.left << "," << c.punto.top;
    }
}

}  // namespace
