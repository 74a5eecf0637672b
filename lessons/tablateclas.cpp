/*
 * Keeps two fixed tables, one of the keys on the keyboard picture and one of the finger mark
 * positions on the hands picture. A caller goes from a virtual-key code to its entry with
 * buscartecla, then from that entry's finger to a corner with esquinadedo. Both tables are
 * constant and live as long as the program, so the pointers and spans given out stay valid.
 */
#include "lessons/tablateclas.h"

#include <array>

namespace {

using enum Dedo;

// The size is written out: a row added without raising it won't compile, but a row removed without
// lowering it leaves a blank entry with code 0, which buscartecla would then find.
constexpr std::array<Tecla, 48> teclas = {{
    {220, {3, 30, 29, 51}, meniqueizquierdo},     // º ª
    {49, {30, 30, 55, 51}, meniqueizquierdo},     // 1 !
    {50, {57, 30, 83, 51}, anularizquierdo},      // 2 "
    {51, {84, 30, 111, 51}, corazonizquierdo},    // 3 ·
    {52, {111, 30, 136, 51}, indiceizquierdo},    // 4 $
    {53, {139, 30, 163, 51}, indiceizquierdo},    // 5 %
    {54, {166, 30, 190, 51}, indiceizquierdo},    // 6 &
    {55, {193, 30, 217, 51}, indicederecho},      // 7 /
    {56, {220, 30, 244, 51}, indicederecho},      // 8 (
    {57, {247, 30, 271, 51}, corazonderecho},     // 9 )
    {48, {274, 30, 298, 51}, anularderecho},      // 0 =
    {219, {301, 30, 325, 51}, meniquederecho},    // ' ?
    {221, {328, 30, 352, 51}, meniquederecho},    // ¡ ¿
    {8, {355, 30, 410, 51}, meniquederecho},      // Backspace
    {81, {45, 53, 70, 75}, meniqueizquierdo},     // Q
    {87, {72, 53, 97, 75}, anularizquierdo},      // W
    {69, {99, 53, 124, 75}, corazonizquierdo},    // E
    {82, {126, 53, 151, 75}, indiceizquierdo},    // R
    {84, {153, 53, 178, 75}, indiceizquierdo},    // T
    {89, {180, 53, 205, 75}, indicederecho},      // Y
    {85, {207, 53, 232, 75}, indicederecho},      // U
    {73, {234, 53, 259, 75}, corazonderecho},     // I
    {79, {261, 53, 286, 75}, anularderecho},      // O
    {80, {288, 53, 315, 75}, meniquederecho},     // P
    {187, {342, 53, 369, 75}, meniquederecho},    // + *
    {191, {369, 53, 410, 74}, meniquederecho},    // ç Ç, one pixel shorter than its row
    {65, {58, 75, 82, 97}, meniqueizquierdo},     // A
    {83, {85, 75, 109, 97}, anularizquierdo},     // S
    {68, {112, 75, 136, 97}, corazonizquierdo},   // D
    {70, {139, 75, 163, 97}, indiceizquierdo},    // F
    {71, {166, 75, 190, 97}, indiceizquierdo},    // G
    {72, {193, 75, 217, 97}, indicederecho},      // H
    {74, {220, 75, 244, 97}, indicederecho},      // J
    {75, {247, 75, 271, 97}, corazonderecho},     // K
    {76, {274, 75, 298, 97}, anularderecho},      // L
    {192, {301, 75, 325, 97}, meniquederecho},    // Ñ
    {13, {355, 75, 410, 97}, meniquederecho},     // Enter
    {90, {70, 98, 94, 119}, meniqueizquierdo},    // Z
    {88, {97, 98, 121, 119}, anularizquierdo},    // X
    {67, {124, 98, 148, 119}, corazonizquierdo},  // C
    {86, {151, 98, 175, 119}, indiceizquierdo},   // V
    {66, {178, 98, 202, 119}, indiceizquierdo},   // B
    {78, {205, 98, 229, 119}, indicederecho},     // N
    {77, {232, 98, 256, 119}, indicederecho},     // M
    {188, {259, 98, 283, 119}, corazonderecho},   // , ;
    {190, {286, 98, 310, 119}, anularderecho},    // . :
    {189, {313, 98, 337, 119}, meniquederecho},   // - _
    {vkespacio, {115, 121, 272, 142}, std::nullopt},
}};

// Indexed by the value of Dedo, so the rows must keep the order of that enum: indicederecho is 6
// and gets {237, 5}. The first corner is negative because the little finger's 25-pixel box starts
// 3 pixels left of the origin, covering -3 to 22.
constexpr std::array<Punto, 10> esquinas = {{
    {-3, 45},   // left little
    {11, 15},   // left ring
    {47, 0},    // left middle
    {87, 5},    // left index
    {150, 38},  // left thumb
    {180, 45},  // right thumb
    {237, 5},   // right index
    {275, 0},   // right middle
    {318, 12},  // right ring
    {345, 36},  // right little
}};

}  // namespace

std::span<const Tecla> tablateclas() {
    return teclas;
}

// A plain scan is enough for 48 entries, whose codes are all different. Callers must be ready for
// null: vkdesdexkb can give 186, the dead grave, which has no entry here. They must also check the
// finger of what is found, as code 32 comes back with none.
const Tecla* buscartecla(std::uint8_t vk) {
    for (const Tecla& t : teclas)
        if (t.vk == vk) return &t;
    return nullptr;
}

// Takes one of the ten named fingers; there is no range check, so a number cast to Dedo from
// outside them would read past the table.
Punto esquinadedo(Dedo dedo) {
    return esquinas[static_cast<std::size_t>(dedo)];
}
