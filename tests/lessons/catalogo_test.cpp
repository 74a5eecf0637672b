/*
 * Checks the lesson texts against known lengths, openings and character counts, so that an
 * accidental edit is likely to show. Texts are compared as Windows-1252, one byte per character,
 * with accented letters written as hex escapes. Lesson 19 also gets a tally of its words, letters
 * and signs.
 */
#include "lessons/catalogo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace {

TEST(Catalogo, longitudesdelasveintelecciones) {
    const int longitudes[numlecciones] = {538, 685, 671, 587, 587, 587, 587, 629, 587, 503,
                                          491, 403, 335, 532, 447, 503, 559, 335, 413, 435};
    for (int n = 1; n <= numlecciones; ++n) {
        const std::string& texto = textoleccion(n);
        EXPECT_EQ(texto.size(), static_cast<std::size_t>(longitudes[n - 1])) << "lesson " << n;
        EXPECT_NE(texto.front(), ' ') << n;
        EXPECT_NE(texto.back(), ' ') << n;
        // Words are parted by a single space, which lets lesson 19 be counted in words as spaces
        // plus one.
        EXPECT_EQ(texto.find("  "), std::string::npos) << n;
        EXPECT_EQ(texto.find_first_of("\r\n"), std::string::npos) << n;
    }
}

TEST(Catalogo, fueraderangodalaleccionuno) {
    for (int n : {0, 21, -1, 1000}) EXPECT_EQ(textoleccion(n), textoleccion(1)) << n;
    // Pins the fallback to a known text; the comparisons above would also hold if every call gave
    // the same wrong one.
    EXPECT_EQ(textoleccion(1).substr(0, 14), "asdfgf asdfgf ");
}

TEST(Catalogo, repeticionesdelosejercicios) {
    // A hex escape takes in all the hex digits that follow; it ends here because l is not one.
    EXPECT_EQ(textoleccion(2).substr(0, 7), "\xF1lkjhj ");
    EXPECT_EQ(textoleccion(3).substr(0, 20), "asdfgf \xF1lkjhj asdfgf");
    EXPECT_EQ(textoleccion(11).substr(0, 20), "hola hola hola hola ");
    EXPECT_EQ(textoleccion(12).substr(textoleccion(12).size() - 5), "MaYor");
    EXPECT_EQ(textoleccion(13).substr(0, 13), "Cami\xF3n Cami\xF3n");
}

TEST(Catalogo, lecciondiecinuevecumplesusrecuentos) {
    const std::string& texto = textoleccion(19);
    auto cuantos = [&](auto condicion) { return std::count_if(texto.begin(), texto.end(), condicion); };
    auto es = [](unsigned char c, const char* conjunto) {
        return std::string(conjunto).find(c) != std::string::npos;
    };
    const char* minusculasacentuadas = "\xE1\xE9\xED\xF3\xFA\xF1\xFC";  // á é í ó ú ñ ü
    const char* mayusculasacentuadas = "\xC1\xC9\xCD\xD3\xDA\xD1\xDC";

    // The counts below add up to this size: 307 + 19 letters, 73 spaces and 14 signs make 413, so
    // no other character fits in.
    EXPECT_EQ(texto.size(), 413u);
    EXPECT_EQ(cuantos([](char c) { return c == ' '; }) + 1, 74);
    // islower needs an unsigned char, and in the C locale it knows no accented letters, so those
    // are looked up in a list.
    EXPECT_EQ(cuantos([&](unsigned char c) { return std::islower(c) || es(c, minusculasacentuadas); }), 307);
    EXPECT_EQ(cuantos([&](unsigned char c) { return std::isupper(c) || es(c, mayusculasacentuadas); }), 19);
    for (char vocal : {'\xE1', '\xE9', '\xED', '\xF3'}) EXPECT_NE(texto.find(vocal), std::string::npos);
    EXPECT_EQ(cuantos([](char c) { return c == ','; }), 8);
    EXPECT_EQ(cuantos([](char c) { return c == '.'; }), 3);
    EXPECT_EQ(cuantos([](char c) { return c == ':'; }), 1);
    EXPECT_EQ(cuantos([](char c) { return c == '('; }), 1);
    EXPECT_EQ(cuantos([](char c) { return c == ')'; }), 1);
    EXPECT_LT(texto.find('('), texto.find(')'));
    EXPECT_EQ(cuantos([](unsigned char c) { return std::isdigit(c); }), 0);
}

}  // namespace
