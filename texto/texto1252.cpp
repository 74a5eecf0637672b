/*
 * Converts text between Windows-1252 bytes, UTF-16 and UTF-8, and lowercases it byte by byte. One
 * 32-entry table drives both directions: it is indexed to decode a byte and searched to encode a
 * UTF-16 unit. UTF-8 input is first decoded to a code point and then takes the same encoding path
 * as UTF-16. The functions share no mutable state, so they can be called in any order.
 */
#include "texto/texto1252.h"

#include <array>
#include <cstdint>

namespace {

// Bytes 80-9F, where Windows-1252 differs from Latin-1.
constexpr std::array<char16_t, 32> tabla80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t unidad(char c) {
    // Where char is signed, bytes from 0x80 up are negative; without the cast the range test would
    // miss them and they would widen to wrong units.
    const auto b = static_cast<std::uint8_t>(c);
    return (b >= 0x80 && b <= 0x9F) ? tabla80[b - 0x80] : char16_t(b);
}

// Three bytes are the longest form needed, since unidad yields nothing above 0x2122. For example,
// 0x20AC becomes E2 82 AC.
void anadirutf8(std::string& salida, char32_t punto) {
    if (punto < 0x80) {
        salida += char(punto);
    } else if (punto < 0x800) {
        salida += char(0xC0 | (punto >> 6));
        salida += char(0x80 | (punto & 0x3F));
    } else {
        salida += char(0xE0 | (punto >> 12));
        salida += char(0x80 | ((punto >> 6) & 0x3F));
        salida += char(0x80 | (punto & 0x3F));
    }
}

}  // namespace

char caracter1252(char16_t u, char fuera1252) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return char(u);
    // Units 0x80-0x9F are searched too: 0x0081 is in the table and returns byte 0x81, while 0x0080
    // is not and returns fuera1252.
    for (std::size_t i = 0; i < tabla80.size(); ++i)
        if (tabla80[i] == u) return char(0x80 + i);
    return fuera1252;
}

std::u16string utf16desde1252(std::string_view texto) {
    std::u16string salida;
    salida.reserve(texto.size());
    for (char c : texto) salida += unidad(c);
    return salida;
}

std::string a1252desdeutf16(std::u16string_view texto, char fuera1252) {
    std::string salida;
    salida.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char16_t u = texto[i];
        const bool par = u >= 0xD800 && u <= 0xDBFF && i + 1 < texto.size() && texto[i + 1] >= 0xDC00 &&
                         texto[i + 1] <= 0xDFFF;
        if (par) {
            ++i;  // a surrogate pair is one character, and none of them is in Windows-1252
            salida += fuera1252;
        } else {
            salida += caracter1252(u, fuera1252);
        }
    }
    return salida;
}

std::optional<std::string> exacto1252(std::u16string_view texto) {
    std::string salida;
    salida.reserve(texto.size());
    // Surrogates need no pairing here, because either half already misses the table and ends the
    // conversion.
    for (char16_t u : texto) {
        // Every byte is some character's, so a stand-in cannot mark a miss; the NUL can, as no
        // character but U+0000 gives it.
        const char c = caracter1252(u, '\0');
        if (c == '\0' && u != 0) return std::nullopt;
        salida += c;
    }
    return salida;
}

std::string a1252(std::string_view utf8, char fuera1252) {
    std::string salida;
    salida.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<std::uint8_t>(utf8[i]);
        int largo = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        // A sequence cut short by the end of the text, or with a wrong continuation byte, sets
        // largo to 0, which also stops this loop.
        for (int k = 1; k < largo; ++k)
            if (i + k >= utf8.size() || (static_cast<std::uint8_t>(utf8[i + k]) & 0xC0) != 0x80) largo = 0;
        if (largo == 0) {
            salida += fuera1252;  // a malformed byte stands for one unknown character
            // Only one byte is skipped, so a valid character right after the damage survives: E2
            // 82 41 gives fuera1252 twice, then 'A'.
            ++i;
            continue;
        }
        // The mask strips the length bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four.
        char32_t punto = largo == 1 ? b : b & (0x7F >> largo);
        for (int k = 1; k < largo; ++k)
            punto = (punto << 6) | (static_cast<std::uint8_t>(utf8[i + k]) & 0x3F);
        // The range test must come before the narrowing cast, which would turn 0x10041 into 'A'.
        salida += punto > 0xFFFF ? fuera1252 : caracter1252(char16_t(punto), fuera1252);
        i += largo;
    }
    return salida;
}

std::string utf8desde1252(std::string_view texto) {
    std::string salida;
    salida.reserve(texto.size() * 2);
    for (char c : texto) anadirutf8(salida, unidad(c));
    return salida;
}

char minuscula1252(char c) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b >= 'A' && b <= 'Z') return char(b + 0x20);
    // 0xD7 is the multiplication sign; adding 0x20 would turn it into the division sign, 0xF7.
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return char(b + 0x20);
    switch (b) {
        case 0x8A:
            return char(0x9A);  // Š
        case 0x8C:
            return char(0x9C);  // Œ
        case 0x8E:
            return char(0x9E);  // Ž
        case 0x9F:
            return char(0xFF);  // Ÿ
        default:
            return c;
    }
}

std::string minusculas1252(std::string_view texto) {
    std::string salida(texto);
    for (char& c : salida) c = minuscula1252(c);
    return salida;
}
