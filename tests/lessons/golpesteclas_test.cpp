/*
 * Checks how secuenciade turns one Windows-1252 character into the strokes that type it on a
 * Spanish keyboard, each stroke being a virtual key, a finger and a modifier. A fixed table gives
 * the exact strokes for chosen characters. The other tests check rules over wider sets: the thumb
 * for a space, the characters found in the lessons, and all 256 byte values against the keyboard
 * picture. Literals are UTF-8, so a1252 converts them before a single byte is handed over.
 */
#include "lessons/golpesteclas.h"

#include <gtest/gtest.h>

#include <set>

#include "lessons/catalogo.h"
#include "texto/texto1252.h"

namespace {

using enum Dedo;
using M = Modificador;

// Fills the slots a row does not use; only as many strokes as cuantos says are compared, so its
// values are never checked.
constexpr Golpe nada{0, pulgarderecho, M::ninguno};

struct Caso {
    const char* caracter;  // UTF-8, one character
    std::uint8_t cuantos;
    Golpe primero;
    Golpe segundo;
};

// A dead key and its letter carry separate modifiers: Á is the bare accent key, then A with the
// right Shift, while ü is that same key with the left Shift, then a bare U. A count of 0 means the
// layout cannot type the character.
const Caso casos[] = {
    {"a", 1, {65, meniqueizquierdo, M::ninguno}, nada},
    {"A", 1, {65, meniqueizquierdo, M::shiftderecho}, nada},
    {"P", 1, {80, meniquederecho, M::shiftizquierdo}, nada},
    {"á", 2, {vkagudo, meniquederecho, M::ninguno}, {65, meniqueizquierdo, M::ninguno}},
    {"Á", 2, {vkagudo, meniquederecho, M::ninguno}, {65, meniqueizquierdo, M::shiftderecho}},
    {"ó", 2, {vkagudo, meniquederecho, M::ninguno}, {79, anularderecho, M::ninguno}},
    {"ü", 2, {vkagudo, meniquederecho, M::shiftizquierdo}, {85, indicederecho, M::ninguno}},
    {"à", 2, {vkgrave, meniquederecho, M::ninguno}, {65, meniqueizquierdo, M::ninguno}},
    {"ê", 2, {vkgrave, meniquederecho, M::shiftizquierdo}, {69, corazonizquierdo, M::ninguno}},
    {"ã", 2, {192, meniquederecho, M::altgr}, {65, meniqueizquierdo, M::ninguno}},
    {"´", 2, {vkagudo, meniquederecho, M::ninguno}, {vkespacio, pulgarizquierdo, M::ninguno}},
    {"^", 2, {vkgrave, meniquederecho, M::shiftizquierdo}, {vkespacio, pulgarizquierdo, M::ninguno}},
    {"¿", 1, {221, meniquederecho, M::shiftizquierdo}, nada},
    {"¡", 1, {221, meniquederecho, M::ninguno}, nada},
    {"ç", 1, {191, meniquederecho, M::ninguno}, nada},
    {"Ç", 1, {191, meniquederecho, M::shiftizquierdo}, nada},
    {"ñ", 1, {192, meniquederecho, M::ninguno}, nada},
    {"Ñ", 1, {192, meniquederecho, M::shiftizquierdo}, nada},
    {"@", 1, {50, anularizquierdo, M::altgr}, nada},
    {"€", 1, {69, corazonizquierdo, M::altgr}, nada},
    {"#", 1, {51, corazonizquierdo, M::altgr}, nada},
    {"\\", 1, {220, meniqueizquierdo, M::altgr}, nada},
    {"º", 1, {220, meniqueizquierdo, M::ninguno}, nada},
    {"ª", 1, {220, meniqueizquierdo, M::shiftderecho}, nada},
    {"{", 1, {vkagudo, meniquederecho, M::altgr}, nada},
    {"·", 1, {51, corazonizquierdo, M::shiftderecho}, nada},
    {"$", 1, {52, indiceizquierdo, M::shiftderecho}, nada},
    {"(", 1, {56, indicederecho, M::shiftizquierdo}, nada},
    {";", 1, {188, corazonderecho, M::shiftizquierdo}, nada},
    {"-", 1, {189, meniquederecho, M::ninguno}, nada},
    {"<", 1, {vkmenormayor, meniqueizquierdo, M::ninguno}, nada},
    {"“", 0, nada, nada},
    {"”", 0, nada, nada},
    {"¤", 0, nada, nada},
};

void comparar(const Golpe& real, const Golpe& esperado, const std::string& caso) {
    EXPECT_EQ(real.vk, esperado.vk) << caso;
    EXPECT_EQ(real.dedo, esperado.dedo) << caso;
    EXPECT_EQ(real.modificador, esperado.modificador) << caso;
}

TEST(GolpesTeclas, cadacaracterdelatabla) {
    for (const Caso& c : casos) {
        const std::string caracter = a1252(c.caracter);
        // The literal must shrink to one byte here, or caracter[0] would test only a piece of it.
        ASSERT_EQ(caracter.size(), 1u) << c.caracter;
        const Secuencia s = secuenciade(caracter[0]);
        ASSERT_EQ(s.cuantos, c.cuantos) << c.caracter;
        if (c.cuantos >= 1) comparar(s.golpes[0], c.primero, c.caracter);
        if (c.cuantos >= 2) comparar(s.golpes[1], c.segundo, c.caracter);
    }
}

// The space goes to the thumb of the hand that did not type the character before it.
TEST(GolpesTeclas, elespaciosegunlamanoanterior) {
    struct Espacio {
        const char* previo;
        Dedo pulgar;
    };
    // The hand that counts is the one on the last stroke: á starts on the right-hand accent key
    // but ends on A, so the right thumb takes the space, while Ó ends on O and gives it to the
    // left. After another space or a character with no strokes it is the right thumb.
    const Espacio espacios[] = {{"f", pulgarderecho},   {"j", pulgarizquierdo}, {"á", pulgarderecho},
                                {"Ó", pulgarizquierdo}, {" ", pulgarderecho},   {"“", pulgarderecho}};
    for (const Espacio& e : espacios) {
        const Secuencia s = secuenciade(' ', a1252(e.previo)[0]);
        ASSERT_EQ(s.cuantos, 1) << e.previo;
        EXPECT_EQ(s.golpes[0].vk, vkespacio) << e.previo;
        EXPECT_EQ(s.golpes[0].dedo, e.pulgar) << e.previo;
    }
    EXPECT_EQ(secuenciade(' ').golpes[0].dedo, pulgarderecho);  // nothing before it
}

// Relies on the order of Dedo: the left hand's fingers must come first, with its thumb last among
// them.
bool manoizquierda(Dedo dedo) {
    return dedo <= pulgarizquierdo;
}

// Every character of the course can be guided; accented ones take the dead key first, and a
// capital takes Shift on the hand opposite its key.
TEST(GolpesTeclas, todosloscaracteresdelcurso) {
    std::set<char> vistos;
    for (int n = 1; n <= numlecciones; ++n)
        for (char c : textoleccion(n)) vistos.insert(c);
    const std::string acentuadas = a1252("áéíóúÁÉÍÓÚüÜàèìòù");
    const std::string mayusculas = a1252("ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜ");
    for (char c : vistos) {
        const std::string caso = utf8desde1252(std::string(1, c));
        const Secuencia s = secuenciade(c, 'a');
        ASSERT_GE(s.cuantos, 1) << caso;
        if (acentuadas.find(c) != std::string::npos) {
            EXPECT_GE(s.cuantos, 2) << caso;
            // ü passes this too, its diaeresis being Shift on the acute key.
            EXPECT_EQ(s.golpes[0].vk, vkagudo) << caso;
        }
        if (mayusculas.find(c) != std::string::npos) {
            // The last stroke is the letter itself, the second one for Á and the only one for A.
            // The count checked above keeps this index from going below zero.
            const Golpe& letra = s.golpes[s.cuantos - 1];
            EXPECT_EQ(letra.modificador, manoizquierda(letra.dedo) ? M::shiftderecho : M::shiftizquierdo)
                << caso;
        }
    }
    // Without this, the loop would also pass on empty lesson texts.
    EXPECT_GT(vistos.size(), 60u);
}

// Every key a stroke names, modifiers included, is drawn on the keyboard picture but the < > key.
TEST(GolpesTeclas, cadateclatienesusitio) {
    for (int b = 0; b < 256; ++b) {
        const Secuencia s = secuenciade(static_cast<char>(b));
        for (std::uint8_t i = 0; i < s.cuantos; ++i) {
            const Golpe& g = s.golpes[i];
            EXPECT_EQ(rectangulotecla(g.vk).has_value(), g.vk != vkmenormayor) << "byte " << b;
            if (g.modificador != M::ninguno) {
                EXPECT_TRUE(rectangulotecla(golpemodificador(g.modificador).vk)) << "byte " << b;
            }
        }
    }
}

}  // namespace
