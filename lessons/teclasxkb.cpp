#include "lessons/teclasxkb.h"

namespace {

struct Correspondencia {
    std::uint32_t keycode;
    std::uint16_t vk;
};

constexpr Correspondencia correspondencias[] = {
    {9, 27},    // Escape
    {10, 49},   // 1 !
    {11, 50},   // 2 "
    {12, 51},   // 3 ·
    {13, 52},   // 4 $
    {14, 53},   // 5 %
    {15, 54},   // 6 &
    {16, 55},   // 7 /
    {17, 56},   // 8 (
    {18, 57},   // 9 )
    {19, 48},   // 0 =
    {20, 219},  // ' ?
    {21, 221},  // ¡ ¿
    {22, 8},    // Backspace
    {23, 9},    // Tab
    {24, 81},   // Q
    {25, 87},   // W
    {26, 69},   // E
    {27, 82},   // R
    {28, 84},   // T
    {29, 89},   // Y
    {30, 85},   // U
    {31, 73},   // I
    {32, 79},   // O
    {33, 80},   // P
    {34, 186},  // dead grave ` ^
    {35, 187},  // + *
    {36, 13},   // Enter
    {37, 17},   // left Ctrl
    {38, 65},   // A
    {39, 83},   // S
    {40, 68},   // D
    {41, 70},   // F
    {42, 71},   // G
    {43, 72},   // H
    {44, 74},   // J
    {45, 75},   // K
    {46, 76},   // L
    {47, 192},  // Ñ
    {48, 222},  // dead acute ´ ¨
    {49, 220},  // º ª
    {50, 16},   // left Shift
    {51, 191},  // ç Ç
    {52, 90},   // Z
    {53, 88},   // X
    {54, 67},   // C
    {55, 86},   // V
    {56, 66},   // B
    {57, 78},   // N
    {58, 77},   // M
    {59, 188},  // , ;
    {60, 190},  // . :
    {61, 189},  // - _
    {62, 16},   // right Shift
    {64, 18},   // left Alt
    {65, 32},   // space
    {66, 20},   // Caps Lock
    {94, 226},  // < >
    {104, 13},  // keypad Enter: Enter
    {105, 17},  // right Ctrl
    {108, 18},  // Alt Gr
    {112, 33},  // Page Up
    {113, 37},  // Left
    {114, 39},  // Right
    {117, 34},  // Page Down
};

}  // namespace

std::optional<std::uint16_t> vkdesdexkb(std::uint32_t keycode) {
    for (const Correspondencia& c : correspondencias)
        if (c.keycode == keycode) return c.vk;
    return std::nullopt;
}
