#include "texto/texto1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Texto1252, utf8desdelafuenteaunbyteporcaracter) {
    const std::string texto = a1252("ñÑáéíóúÁÉÍÓÚüÜçÇ¡¿ºª·€");
    EXPECT_EQ(texto,
              "\xF1\xD1\xE1\xE9\xED\xF3\xFA\xC1\xC9\xCD\xD3\xDA\xFC\xDC\xE7\xC7\xA1\xBF\xBA\xAA\xB7\x80");
    // Seven bytes in the source's UTF-8, since ñ takes two, but six once converted.
    EXPECT_EQ(a1252("tamaño").size(), 6u);
}

TEST(Texto1252, idayvueltaporutf16yutf8) {
    std::string todos;
    // Zero is left out, so byte b sits at index b - 1, which the lookups below rely on. The bytes
    // Windows-1252 leaves undefined, such as 0x81, are included and must survive both round trips.
    for (int b = 1; b < 256; ++b) todos += static_cast<char>(b);
    const std::u16string utf16 = utf16desde1252(todos);
    ASSERT_EQ(utf16.size(), todos.size());
    EXPECT_EQ(utf16[0x80 - 1], u'\u20AC');  // €
    EXPECT_EQ(utf16[0x9F - 1], u'\u0178');  // Ÿ
    EXPECT_EQ(utf16[0xF1 - 1], u'\u00F1');  // ñ
    EXPECT_EQ(a1252desdeutf16(utf16), todos);
    EXPECT_EQ(a1252(utf8desde1252(todos)), todos);
}

TEST(Texto1252, caracteresfueradewindows1252) {
    // The expected literal is cut in two because b is a hex digit: written together, the escape
    // would swallow it and read \x7Fb.
    EXPECT_EQ(a1252desdeutf16(u"a\u0103b", '\x7F'),
              "a\x7F"
              "b");                                             // ă
    EXPECT_EQ(a1252desdeutf16(u"\U0001F600", '\x7F'), "\x7F");  // one character, two units
    // 0xC3 announces a two-byte sequence but "(" can't continue it, so the lone byte is replaced
    // and "(" is kept.
    EXPECT_EQ(a1252("\xC3(x", '?'), "?(x");                     // broken UTF-8
    EXPECT_EQ(a1252("\xF0\x9F\x98\x80", '?'), "?");             // outside the basic plane
}

TEST(Texto1252, exactoonada) {
    struct Caso {
        const char* nombre;
        std::u16string texto;
        std::optional<std::string> esperado;
    };
    const Caso casos[] = {
        {"empty", u"", std::string()},
        {"accents and euro", u"ñá€Ÿ", std::string("\xF1\xE1\x80\x9F")},
        {"undefined byte's control", u"\u0081", std::string("\x81")},
        {"Cyrillic", u"аb", std::nullopt},
        {"emoji", u"a\U0001F600", std::nullopt},
        {"lone surrogate", std::u16string(1, u'\xDC00'), std::nullopt},
    };
    for (const Caso& c : casos) EXPECT_EQ(exacto1252(c.texto), c.esperado) << c.nombre;
}

TEST(Texto1252, minusculas) {
    struct Caso {
        const char* mayuscula;
        const char* minuscula;
    };
    // Adding 0x20 to a capital isn't enough: × (0xD7) would become ÷ (0xF7) and ß (0xDF) would
    // become ÿ (0xFF), yet both must stay. Ÿ goes from 0x9F to 0xFF, and Š from 0x8A to 0x9A.
    const Caso casos[] = {
        {"ANA", "ana"},   {"Ñ", "ñ"}, {"ÁÉÍÓÚ", "áéíóú"}, {"ÀÞ", "àþ"},     {"Ü", "ü"},
        {"ŠŒŽŸ", "šœžÿ"}, {"×", "×"}, {"ß", "ß"},         {"1a-!", "1a-!"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(minusculas1252(a1252(c.mayuscula)), a1252(c.minuscula)) << c.mayuscula;
}

}  // namespace
