/*
 * Checks the translation of X keycodes into virtual key codes: known pairs, full coverage of the
 * pictured keyboard, and keycodes that must give no value.
 */
#include "lessons/teclasxkb.h"

#include <gtest/gtest.h>

#include <set>

#include "lessons/tablateclas.h"

namespace {

TEST(TeclasXkb, teclasmedidasyteclassinrotulo) {
    struct Caso {
        const char* tecla;
        std::uint32_t keycode;
        std::uint16_t vk;
    };
    // Different keycodes may share one code: both Shifts give 16, both Ctrls 17, and Enter and the
    // keypad's Enter 13.
    const Caso casos[] = {
        {"A", 38, 65},           {"Ñ", 47, 192},          {"dead acute", 48, 222}, {"left Shift", 50, 16},
        {"Backspace", 22, 8},    {"Enter", 36, 13},       {"space", 65, 32},       {"º", 49, 220},
        {"dead grave", 34, 186}, {"ç", 51, 191},          {"'", 20, 219},          {"¡", 21, 221},
        {"+", 35, 187},          {"-", 61, 189},          {"1", 10, 49},           {"0", 19, 48},
        {"Q", 24, 81},           {"M", 58, 77},           {"right Shift", 62, 16}, {"Caps Lock", 66, 20},
        {"left Ctrl", 37, 17},   {"right Ctrl", 105, 17}, {"Alt", 64, 18},         {"Alt Gr", 108, 18},
        {"Tab", 23, 9},          {"Escape", 9, 27},       {"< >", 94, 226},        {"keypad Enter", 104, 13},
        {"Page Up", 112, 33},    {"Page Down", 117, 34},  {"Left", 113, 37},       {"Right", 114, 39},
    };
    for (const Caso& c : casos) EXPECT_EQ(vkdesdexkb(c.keycode), c.vk) << c.tecla;
}

TEST(TeclasXkb, cadateclaimagendelteclado) {
    // Gathers the codes reached from keycodes 0 to 255, so that a key in the picture that no
    // keycode leads to shows up below.
    std::set<std::uint16_t> alcanzadas;
    for (std::uint32_t keycode = 0; keycode < 256; ++keycode)
        if (const auto vk = vkdesdexkb(keycode)) alcanzadas.insert(*vk);
    for (const Tecla& t : tablateclas()) EXPECT_TRUE(alcanzadas.contains(t.vk)) << int(t.vk);
}

TEST(TeclasXkb, otrasteclasnotienencodigo) {
    // Besides unmapped keys, this tries 0 and 300, so values outside the usual keycode range must
    // also give nothing.
    for (std::uint32_t keycode : {0u, 8u, 63u, 67u, 111u, 133u, 135u, 300u})
        EXPECT_FALSE(vkdesdexkb(keycode)) << keycode;
}

}  // namespace
