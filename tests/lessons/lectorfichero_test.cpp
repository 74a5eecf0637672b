/*
 * Pins how leerfichero turns a file on disk into one run of Windows-1252 text, whatever the file's
 * own encoding. The helpers build the bytes, the temporary folder writes them out, and the result
 * is compared with the exact text expected. Line ends become spaces, an overlong line is cut, and
 * reading stops at character 26 or once the text has passed 10,000 characters. What can't be read,
 * or holds a NUL, gives an empty text.
 */
#include "lessons/lectorfichero.h"

#include <gtest/gtest.h>

#include "tests/comun/carpetatemporal.h"
#include "texto/texto1252.h"

namespace {

std::string lineas(int cuantas, int largo) {
    std::string bytes;
    for (int i = 0; i < cuantas; ++i) bytes += std::string(largo, 'a' + i % 26) + "\r\n";
    return bytes;
}

// A text in UTF-16 with its byte-order mark, in either byte order.
std::string utf16(std::u16string_view texto, bool menorprimero) {
    std::string bytes;
    // The mark goes through the same loop as the text, so it comes out as FF FE or FE FF to match
    // the order of the bytes after it.
    for (const char16_t u : u"\uFEFF" + std::u16string(texto)) {
        const char alto = char(u >> 8), bajo = char(u & 0xFF);
        bytes += menorprimero ? std::string{bajo, alto} : std::string{alto, bajo};
    }
    return bytes;
}

std::string repetir(const std::string& trozo, int veces) {
    std::string texto;
    for (int i = 0; i < veces; ++i) texto += trozo;
    return texto;
}

struct Caso {
    const char* nombre;
    std::string bytes;
    std::string texto;
};

TEST(LectorFichero, reglasdellector) {
    // Longer than the 499 characters a line may have: the expected text keeps those and a space,
    // and drops both the other 101 and the next line. A line of exactly 499 lets the reader go on.
    const std::string larga(600, 'x');
    const Caso casos[] = {
        {"CR LF", "uno\r\ndos\r\n", "uno dos "},
        {"an empty line adds its own space; last line without LF", "a\n\nb", "a  b "},
        {"byte 26 ends the file", "\x1A", ""},
        {"byte 26 inside a line", "hola\x1Amundo\n", "hola "},
        {"empty file", "", ""},
        {"only a line feed", "\n", " "},
        {"lone CR is dropped", "a\rb\n", "ab "},
        {"a 600-character first line", larga + "\nmas\n", std::string(499, 'x') + " "},
        {"exactly 499 characters", std::string(499, 'y') + "\nz", std::string(499, 'y') + " z "},
        {"CR does not count toward the line", std::string(499, 'y') + "\r\r\nz",
         std::string(499, 'y') + " z "},
        {"Windows-1252 bytes kept", "a\xF1o\xE9\n", "a\xF1o\xE9 "},
        {"a NUL byte: not a text file", std::string("ab\0cd\n", 6), ""},
    };
    CarpetaTemporal carpeta;
    for (const auto& c : casos)
        EXPECT_EQ(leerfichero(carpeta.escribir("f.txt", c.bytes)), c.texto) << c.nombre;
}

// Files as Linux users have them: UTF-8, UTF-16 from Windows, and old Windows-1252 ones.
TEST(LectorFichero, codificaciones) {
    const std::u16string espanol = u"A\u00F1o \u00BFQu\u00E9?\r\n\u00C1rbol\r\n";  // Año ¿Qué? Árbol
    const std::string leido = a1252("Año ¿Qué? Árbol ");
    // Without a mark, one malformed sequence makes the whole file Windows-1252, so C0 AF stays as
    // two characters; with the mark the file remains UTF-8 and only the bad byte goes. Literals
    // are split after a hex escape because a following b or c would be read as one more hex digit.
    const Caso casos[] = {
        {"UTF-8 with its mark",
         "\xEF\xBB\xBF"
         "canción\r\n",
         a1252("canción ")},
        {"UTF-8 without a mark; Á is not its second byte 81", "canción\nÁrbol\n", a1252("canción Árbol ")},
        {"UTF-16 little-endian", utf16(espanol, true), leido},
        {"UTF-16 big-endian", utf16(espanol, false), leido},
        {"Windows-1252 with accents", a1252("canción\r\nÁrbol\r\n"), a1252("canción Árbol ")},
        {"600 accented characters in UTF-8: a line of 499 characters", repetir("á", 600) + "\nmas\n",
         std::string(499, '\xE1') + " "},
        {"an emoji is left out", "hola 😀 mundo\n", "hola  mundo "},
        {"UTF-16: a surrogate pair and a lone half are left out",
         utf16(u"a\U0001F600b\xD800"
               u"c\r\n",
               true),
         "abc "},
        {"UTF-16: a NUL character, not a text file", utf16(std::u16string(u"ab\0cd", 5), true), ""},
        {"UTF-16: character 26 ends the file",
         utf16(u"hola\x1A"
               u"mundo",
               false),
         "hola "},
        {"UTF-16: an odd last byte", utf16(u"si\n", true) + "x", "si "},
        {"undefined Windows-1252 bytes are left out",
         "a\x81"
         "b\x8D\x8F\x90\x9D"
         "c\xF1\n",
         "abc\xF1 "},
        {"U+0081 in UTF-8 is left out",
         "a\xC2\x81"
         "b\n",
         "ab "},
        {"overlong UTF-8 is Windows-1252", "\xC0\xAF\n", "\xC0\xAF "},
        {"UTF-8 with its mark: a malformed byte is left out",
         "\xEF\xBB\xBF"
         "a\xFF"
         "ñ\n",
         a1252("añ ")},
    };
    CarpetaTemporal carpeta;
    for (const auto& c : casos)
        EXPECT_EQ(leerfichero(carpeta.escribir("f.txt", c.bytes)), c.texto) << c.nombre;
}

TEST(LectorFichero, separatraslalineaquepasadediezmil) {
    CarpetaTemporal carpeta;
    const std::string texto = leerfichero(carpeta.escribir("largo.txt", lineas(200, 60)));
    EXPECT_EQ(texto.size(), 10004u);  // 164 lines of 60 characters and a space
    // The 164th line starts at 163 * 61 = 9943, still under the limit, so it is taken whole; 163 %
    // 26 = 7 makes it a line of h.
    EXPECT_EQ(texto.substr(163 * 61), std::string(60, 'a' + 163 % 26) + " ");

    // The line that crosses 10,000 is still taken whole, up to 499 characters.
    const std::string maslargo = leerfichero(carpeta.escribir("ancho.txt", lineas(30, 499)));
    // Twenty lines with their spaces make exactly 10,000, which does not stop the reader yet, so a
    // 21st comes in.
    EXPECT_EQ(maslargo.size(), 21u * 500);

    // Characters are counted, not bytes: two bytes each in UTF-8.
    const std::string enies =
        leerfichero(carpeta.escribir("enies.txt", repetir(repetir("ñ", 60) + "\n", 200)));
    EXPECT_EQ(enies, repetir(std::string(60, '\xF1') + " ", 164));
}

TEST(LectorFichero, loquenosepuedeleerdatextovacio) {
    CarpetaTemporal carpeta;
    EXPECT_EQ(leerfichero(carpeta.fichero("no-existe.txt")), "");
    EXPECT_EQ(leerfichero(carpeta.ruta()), "");  // a directory
    std::string binario =
        "\x7F"
        "ELF\x02\x01\x01";
    binario += std::string(64, '\0') + "\n\x90\x90\xC3";
    EXPECT_EQ(leerfichero(carpeta.escribir("programa", binario)), "");
}

}  // namespace
