/*
 * Pins which finger the key table assigns to each key, against a second list written out by hand.
 * Every case is looked up by its virtual key code and its finger compared, and the two lists must
 * have the same length, so a key added to one alone fails the test.
 */
#include "lessons/tablateclas.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using enum Dedo;

// The finger of every key of the picture, as the key guide must point at it (labels in UTF-8).
struct Caso {
    // Only names the key in a failure message; the lookup goes by vk.
    const char* tecla;
    std::uint8_t vk;
    // Empty for the space bar alone, which belongs to the thumb and to no finger of Dedo.
    std::optional<Dedo> dedo;
};
constexpr Caso casos[] = {
    {"º", 220, meniqueizquierdo},  {"1", 49, meniqueizquierdo},
    {"2", 50, anularizquierdo},    {"3", 51, corazonizquierdo},
    {"4", 52, indiceizquierdo},    {"5", 53, indiceizquierdo},
    {"6", 54, indiceizquierdo},    {"7", 55, indicederecho},
    {"8", 56, indicederecho},      {"9", 57, corazonderecho},
    {"0", 48, anularderecho},      {"'", 219, meniquederecho},
    {"¡", 221, meniquederecho},    {"Backspace", 8, meniquederecho},
    {"Q", 81, meniqueizquierdo},   {"W", 87, anularizquierdo},
    {"E", 69, corazonizquierdo},   {"R", 82, indiceizquierdo},
    {"T", 84, indiceizquierdo},    {"Y", 89, indicederecho},
    {"U", 85, indicederecho},      {"I", 73, corazonderecho},
    {"O", 79, anularderecho},      {"P", 80, meniquederecho},
    {"+", 187, meniquederecho},    {"ç", 191, meniquederecho},
    {"A", 65, meniqueizquierdo},   {"S", 83, anularizquierdo},
    {"D", 68, corazonizquierdo},   {"F", 70, indiceizquierdo},
    {"G", 71, indiceizquierdo},    {"H", 72, indicederecho},
    {"J", 74, indicederecho},      {"K", 75, corazonderecho},
    {"L", 76, anularderecho},      {"ñ", 192, meniquederecho},
    {"Enter", 13, meniquederecho}, {"Z", 90, meniqueizquierdo},
    {"X", 88, anularizquierdo},    {"C", 67, corazonizquierdo},
    {"V", 86, indiceizquierdo},    {"B", 66, indiceizquierdo},
    {"N", 78, indicederecho},      {"M", 77, indicederecho},
    {",", 188, corazonderecho},    {".", 190, anularderecho},
    {"-", 189, meniquederecho},    {"space (thumb rule)", vkespacio, std::nullopt},
};

TEST(TablaTeclas, eldedodecadatecla) {
    ASSERT_EQ(tablateclas().size(), std::size(casos));
    for (const auto& c : casos) {
        const Tecla* tecla = buscartecla(c.vk);
        // Must stop the test here, since the next line reads through the pointer.
        ASSERT_NE(tecla, nullptr) << c.tecla;
        EXPECT_EQ(tecla->dedo, c.dedo) << c.tecla;
    }
}

}  // namespace
