// The learner's figures laid on the keyboard: per key, its band, the weakest marked, and what
// hovering tells.
#include "lessons/mapadebil.h"

#include <gtest/gtest.h>

#include "lessons/golpesteclas.h"
#include "texto/texto1252.h"

namespace {

unsigned char byte(const char* utf8) {
    return std::uint8_t(a1252(utf8).at(0));
}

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
    for (const Caso& c :
         {Caso{0, 0, Banda::sindatos}, Caso{100, 1, Banda::menos2}, Caso{100, 2, Banda::menos5},
          Caso{100, 9, Banda::menos10}, Caso{100, 19, Banda::menos20}, Caso{100, 20, Banda::desde20},
          Caso{3, 3, Banda::desde20}})
        EXPECT_EQ(bandade(c.intentos, c.errores), c.banda) << c.intentos << " " << c.errores;
}

// A key gathers every character typed with it; the five worst keys with enough attempts are marked.
TEST(MapaDebil, cadateclasumasuscaracteres) {
    CuentaTeclas c;
    c.sumar('a', 80, 2);
    c.sumar(byte("á"), 20, 6);  // the dead key, then A: counts for A
    c.sumar('A', 10, 0);
    c.sumarconfusion(byte("á"), 'a', 5);
    c.sumarconfusion(byte("á"), byte("à"), 1);
    c.sumarconfusion('a', 's', 2);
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
    EXPECT_EQ(tecla(mapa, 'Q').banda, Banda::desde20);
    EXPECT_FALSE(tecla(mapa, 'Q').peor);
    for (std::uint8_t vk : {'A', 'R', 'T', 'E', 'O'}) EXPECT_TRUE(tecla(mapa, vk).peor) << vk;
    EXPECT_FALSE(tecla(mapa, 'P').peor);
    EXPECT_EQ(tecla(mapa, 'Z').ayuda, a1252("Tecla «z»: todavía sin escribir"));
    EXPECT_EQ(tecla(mapa, vkagudo).banda, Banda::sindatos);
    for (const auto& t : mapa) EXPECT_TRUE(rectangulotecla(t.vk).has_value());
}

}  // namespace
