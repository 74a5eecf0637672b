#include "lessons/lectorfichero.h"

#include <gtest/gtest.h>

#include "tests/comun/carpetatemporal.h"

namespace {

std::string lineas(int cuantas, int largo) {
    std::string bytes;
    for (int i = 0; i < cuantas; ++i) bytes += std::string(largo, 'a' + i % 26) + "\r\n";
    return bytes;
}

struct Caso {
    const char* nombre;
    std::string bytes;
    std::string texto;
};

TEST(LectorFichero, reglasdellector) {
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

TEST(LectorFichero, separatraslalineaquepasadediezmil) {
    CarpetaTemporal carpeta;
    const std::string texto = leerfichero(carpeta.escribir("largo.txt", lineas(200, 60)));
    EXPECT_EQ(texto.size(), 10004u);  // 164 lines of 60 characters and a space
    EXPECT_EQ(texto.substr(163 * 61), std::string(60, 'a' + 163 % 26) + " ");

    // The line that crosses 10,000 is still taken whole, up to 499 characters.
    const std::string maslargo = leerfichero(carpeta.escribir("ancho.txt", lineas(30, 499)));
    EXPECT_EQ(maslargo.size(), 21u * 500);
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
