/*
 * Reads the WAV file of each clip the program names, straight from the source tree, and checks its
 * sample format and length. A small chunk reader gathers the header fields into one record, which
 * the test then compares with the expected figures.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/sonidos.h"

namespace {

// The zeros stand for what was not found: a missing file or one that is not RIFF/WAVE comes back
// like this and fails the checks.
struct FormatoWav {
    std::uint16_t codificacion = 0, canales = 0, bits = 0, bloque = 0;
    std::uint32_t muestrasporsegundo = 0, bytesporsegundo = 0, bytesdatos = 0;
    bool tienedatos = false;
};

// Little-endian, so the highest byte is taken first: 0x22 0x56 gives 0x5622, which is 22050.
// Reading past the end throws, through at().
std::uint32_t leer(const std::vector<unsigned char>& b, std::size_t en, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b.at(en + i);
    return v;
}

// Walks the RIFF chunks: the clips may carry chunks other than "fmt " and "data".
FormatoWav leerwav(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    const std::vector<unsigned char> b{std::istreambuf_iterator<char>(f), {}};
    FormatoWav w;
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return w;
    // The RIFF size leaves out the first eight bytes, the mark and the size itself.
    EXPECT_EQ(leer(b, 4, 4), b.size() - 8) << ruta;
    for (std::size_t en = 12; en + 8 <= b.size();) {
        const std::string id(b.begin() + en, b.begin() + en + 4);
        const std::uint32_t tamano = leer(b, en + 4, 4);
        if (id == "fmt ") {
            w.codificacion = leer(b, en + 8, 2);
            w.canales = leer(b, en + 10, 2);
            w.muestrasporsegundo = leer(b, en + 12, 4);
            w.bytesporsegundo = leer(b, en + 16, 4);
            w.bloque = leer(b, en + 20, 2);
            w.bits = leer(b, en + 22, 2);
        } else if (id == "data") {
            w.bytesdatos = tamano;
            w.tienedatos = en + 8 + tamano <= b.size();
        }
        // Chunks start at even offsets: one of 3087 bytes is followed by a padding byte that its
        // size does not count.
        en += 8 + tamano + (tamano & 1);
    }
    return w;
}

TEST(Clips, cadaclipesPCMmono22050ydura014a09segundos) {
    for (std::string_view nombre : nombresclips()) {
        const std::string ruta =
            std::string(TECLARIO_FUENTES) + "/resources/sonidos/" + std::string(nombre) + ".wav";
        const FormatoWav w = leerwav(ruta);
        const std::uint16_t bits = nombre == "CLIC" ? 16 : 8;
        EXPECT_EQ(w.codificacion, 1) << ruta;  // PCM
        EXPECT_EQ(w.canales, 1) << ruta;
        EXPECT_EQ(w.muestrasporsegundo, 22050u) << ruta;
        EXPECT_EQ(w.bits, bits) << ruta;
        EXPECT_EQ(w.bloque, bits / 8) << ruta;
        EXPECT_EQ(w.bytesporsegundo, 22050u * bits / 8) << ruta;
        ASSERT_TRUE(w.tienedatos) << ruta;
        // At 8 bits a second takes 22050 bytes, so the limits are 3087 and 19845 bytes; CLIC, at
        // 16 bits, needs twice as many.
        const double segundos = double(w.bytesdatos) / (22050.0 * bits / 8);
        EXPECT_GE(segundos, 0.14) << ruta;
        EXPECT_LE(segundos, 0.9) << ruta;
    }
}

}  // namespace
