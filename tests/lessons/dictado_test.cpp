// What the dictation says, and when: the word ahead as the cursor reaches it, the character that was
// due after an error, nothing on a hit inside a word, and the end of the text.
#include "lessons/dictado.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "texto/texto1252.h"

namespace {

TEST(Dictado, lapalabraquesealcanza) {
    struct Caso {
        const char* texto;  // UTF-8
        std::int32_t cursor;
        const char* dicho;
    };
    const Caso casos[] = {
        {"hola mundo", 0, "hola"},
        {"hola mundo", 5, "mundo"},
        {"hola mundo", 2, ""},  // inside a word
        {"hola mundo", 4, ""},  // on the space
        {"casa, coche.", 0, "casa coma"},
        {"¿Qué tal?", 0, "abrir interrogación Qué"},
        {"¿Qué tal?", 5, "tal cerrar interrogación"},
        {"Ñandú (1990)", 6, "abrir paréntesis 1990 cerrar paréntesis"},
        {"a-b", 0, "a guion b"},
        {"  ab", 0, ""},
        {"ab", 2, ""},
        {"", 0, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(dictadoen(a1252(c.texto), c.cursor), a1252(c.dicho)) << c.texto << " @" << c.cursor;
}

TEST(Dictado, trascadatecla) {
    struct Caso {
        const char* texto;  // UTF-8
        std::int32_t indice;
        Juzgado juzgado;
        const char* dicho;
    };
    const Caso casos[] = {
        {"hola mundo", 0, Juzgado::acierto, ""},
        {"hola mundo", 3, Juzgado::acierto, ""},
        {"hola mundo", 4, Juzgado::acierto, "mundo"},
        {"hola mundo", 1, Juzgado::error, "o"},
        {"hola mundo", 4, Juzgado::error, "espacio. mundo"},
        {"hola mundo", 9, Juzgado::acierto, "fin del texto"},
        {"hola mundo", 9, Juzgado::error, "o. fin del texto"},
        {"año", 1, Juzgado::error, "eñe"},
        {"Ñu á", 0, Juzgado::error, "eñe mayúscula"},
        {"Ñu á", 3, Juzgado::error, "a con tilde. fin del texto"},
        {"sí, ya", 2, Juzgado::error, "coma"},
        {"sí, ya", 3, Juzgado::acierto, "ya"},
        {"ab", 2, Juzgado::acierto, ""},  // past the text: nothing to name
    };
    for (const Caso& c : casos)
        EXPECT_EQ(dictadotras(a1252(c.texto), c.indice, c.juzgado), a1252(c.dicho))
            << c.texto << " @" << c.indice;
}

struct LocutorAnotado : Locutor {
    std::vector<std::string> dichos;
    int preparados = 0;
    void decir(const std::string& texto) override { dichos.push_back(texto); }
    void preparar() override { ++preparados; }
};

// Off, nothing is said; turned on mid-exercise, it starts at the word under the cursor. What the
// service gets is UTF-8.
TEST(Dictado, soloencendidoyenutf8) {
    LocutorAnotado locutor;
    Dictado dictado(locutor);
    dictado.textopuesto(a1252("el niño"));
    dictado.tecleado(0, Juzgado::acierto);
    dictado.tecleado(1, Juzgado::error);
    dictado.tecleado(2, Juzgado::acierto);
    EXPECT_TRUE(locutor.dichos.empty());
    EXPECT_EQ(locutor.preparados, 0);
    dictado.activar(true);
    EXPECT_EQ(locutor.preparados, 1);
    EXPECT_EQ(locutor.dichos, std::vector<std::string>{"niño"});
    dictado.tecleado(3, Juzgado::error);
    dictado.tecleado(4, Juzgado::acierto);
    EXPECT_EQ(locutor.dichos, (std::vector<std::string>{"niño", "ene"}));
    dictado.textopuesto("ab");
    EXPECT_EQ(locutor.dichos.back(), "ab");
    dictado.activar(false);
    dictado.tecleado(0, Juzgado::error);
    EXPECT_EQ(locutor.dichos.size(), 3u);
}

}  // namespace
