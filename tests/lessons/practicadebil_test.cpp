/*
 * Checks the drill made for a learner's weakest keys, from the figures to the finished text.
 * teclasdebiles picks up to five keys from a count, textopractica writes words from the list that
 * exercise them, and practicapara does both or gives nothing when there are too few keys.
 * Randomness comes from a seeded generator passed in, so one seed always has to give one text.
 */
#include "lessons/practicadebil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "lessons/palabras.h"
#include "texto/texto1252.h"

namespace {

unsigned char byte(const char* utf8) {
    return std::uint8_t(a1252(utf8).at(0));
}

// A learner's figures: each key judged `intentos` times with `errores` misses.
struct Cifra {
    const char* tecla;  // UTF-8
    std::uint32_t intentos, errores;
};

// Records attempts and errors only, with no confusions, since the choice of weak keys is tested on
// rates.
CuentaTeclas cuentade(const std::vector<Cifra>& cifras) {
    CuentaTeclas c;
    for (const auto& f : cifras) c.sumar(byte(f.tecla), f.intentos, f.errores);
    return c;
}

// Worst rate first, ties by more errors (t before q); too few attempts, no error or a key no word
// holds never count.
const std::vector<Cifra> perfil = {
    {"ñ", 40, 20}, {"r", 200, 30}, {"t", 300, 60}, {"ó", 30, 9},
    {"q", 25, 5},  {"e", 500, 10}, {"k", 19, 19},  // too few attempts
    {"a", 600, 0},                                 // never missed
    {"?", 50, 40},                                 // no word holds it
};

TEST(PracticaDebil, lascincopeoresteclas) {
    const auto teclas = teclasdebiles(cuentade(perfil), palabras());
    // Rates are 20/40 = 50 % for ñ, 9/30 = 30 % for ó, 20 % for both t and q, and 30/200 = 15 %
    // for r. With 60 errors against 5, t goes before q; e, at 2 %, is sixth and drops out.
    const std::vector<unsigned char> esperadas = {byte("ñ"), byte("ó"), byte("t"), byte("q"), byte("r")};
    EXPECT_EQ(teclas, esperadas);
}

// A key judged exactly the minimum number of times counts; one fewer does not.
TEST(PracticaDebil, elminimodeintentosbasta) {
    struct Caso {
        std::uint32_t intentos;
        bool cuenta;
    };
    for (const Caso& c : {Caso{intentosminimos, true}, Caso{intentosminimos - 1, false}}) {
        const auto teclas = teclasdebiles(cuentade({{"j", c.intentos, 1}}), palabras());
        EXPECT_EQ(teclas == std::vector<unsigned char>{'j'}, c.cuenta) << c.intentos;
        EXPECT_EQ(candidatadebil(c.intentos, 1), c.cuenta) << c.intentos;
    }
    // A key never missed is no candidate, however often it was typed.
    EXPECT_FALSE(candidatadebil(500, 0));
}

// At most half the drill's words start with a weak key, and exactly half may.
TEST(PracticaDebil, lamitaddelaspalabras) {
    struct Caso {
        std::size_t iniciales, palabras;
        bool admite;
    };
    // The question is asked before a word with a weak initial is added, so the word itself counts
    // on both sides: 1 of 3 becomes 2 of 4 and is admitted, while 1 of 2 would become 2 of 3.
    const Caso casos[] = {{0, 0, false}, {0, 1, true}, {1, 2, false}, {1, 3, true},
                          {2, 4, false}, {2, 5, true}, {10, 30, true}};
    for (const Caso& c : casos)
        EXPECT_EQ(admiteinicial(c.iniciales, c.palabras), c.admite) << c.iniciales << " of " << c.palabras;
}

struct Caso {
    const char* nombre;
    std::vector<const char*> teclas;  // UTF-8
    std::uint32_t semilla;
};

const Caso casos[] = {
    {"the fixed profile", {"ñ", "ó", "q", "t", "r"}, 15}, {"another seed", {"ñ", "ó", "q", "t", "r"}, 2026},
    {"home row", {"a", "s", "d", "f", "j"}, 7},           {"rare letters", {"z", "x", "j", "ü", "h"}, 3},
    {"accented vowels", {"á", "é", "í", "ó", "ú"}, 11},
};

TEST(PracticaDebil, textodepalabrasdelalista) {
    const std::set<std::string> lista(palabras().begin(), palabras().end());
    for (const auto& c : casos) {
        std::vector<unsigned char> teclas;
        for (const char* t : c.teclas) teclas.push_back(byte(t));
        AzarSemilla azar(c.semilla);
        const auto texto = textopractica(teclas, palabras(), azar);
        ASSERT_TRUE(texto) << c.nombre;
        EXPECT_GE(texto->size(), largominimo) << c.nombre;
        EXPECT_LE(texto->size(), largomaximo) << c.nombre;
        for (const auto t : teclas)
            EXPECT_GE(std::count(texto->begin(), texto->end(), char(t)), long(vecesporteclas))
                << c.nombre << ": key " << int(t);

        // Splitting at blanks gives back the words, so each can be looked up in the list and its
        // initial counted.
        std::istringstream partes(*texto);
        std::size_t total = 0, iniciales = 0;
        for (std::string p; partes >> p; ++total) {
            EXPECT_TRUE(lista.count(p)) << c.nombre << ": " << p;
            // The cast matches the unsigned bytes in teclas; where char is signed, an initial such
            // as ñ would be negative and never be found.
            if (std::find(teclas.begin(), teclas.end(), std::uint8_t(p[0])) != teclas.end()) ++iniciales;
        }
        EXPECT_LE(2 * iniciales, total) << c.nombre;
        // Checked on the text itself, because the split above skips any run of blanks.
        EXPECT_EQ(texto->find("  "), std::string::npos) << c.nombre;

        // A fresh generator is needed, as the first has already moved on from its seed.
        AzarSemilla otra(c.semilla);
        EXPECT_EQ(textopractica(teclas, palabras(), otra), texto) << c.nombre << ": same seed, same drill";
    }
}

TEST(PracticaDebil, pocosdatosdicenloclaro) {
    const std::vector<Cifra> pocos = {{"ñ", 40, 20}, {"r", 200, 30}, {"t", 19, 10}, {"e", 500, 0}};
    // Only ñ and r qualify: t falls one attempt short and e has no errors.
    EXPECT_EQ(teclasdebiles(cuentade(pocos), palabras()).size(), 2u);
    EXPECT_LT(teclasdebiles(CuentaTeclas{}, palabras()).size(), teclaspractica);
    AzarSemilla azar(15);
    // With fewer than five weak keys there is no drill at all, not a shorter one.
    EXPECT_EQ(practicapara(cuentade(pocos), azar), std::nullopt);
    EXPECT_NE(practicapara(cuentade(perfil), azar), std::nullopt);
    EXPECT_EQ(textopocosdatos(),
              a1252("Todavía no hay datos suficientes para elegir sus teclas débiles: hacen falta cinco "
                    "teclas escritas al menos 20 veces cada una y con algún error. Practique antes con "
                    "las lecciones."));
}

}  // namespace
