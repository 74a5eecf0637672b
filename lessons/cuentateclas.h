#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

// The learner's figures per key since they were last stored: how often each expected character
// was judged, how often it was missed, and for every miss which character came instead.
// Characters are Windows-1252 bytes; an accented letter from the dead key is one character.
class CuentaTeclas {
  public:
    struct Confusion {
        unsigned char esperada, pulsada;
        std::uint32_t veces;
    };

    CuentaTeclas();
    CuentaTeclas(const CuentaTeclas& otra);
    CuentaTeclas& operator=(const CuentaTeclas& otra);
    CuentaTeclas(CuentaTeclas&&) noexcept = default;
    CuentaTeclas& operator=(CuentaTeclas&&) noexcept = default;

    void acierto(char esperada) { ++intentos_[std::uint8_t(esperada)]; }
    void error(char esperada, char pulsada) {
        ++intentos_[std::uint8_t(esperada)];
        ++errores_[std::uint8_t(esperada)];
        ++pares_[std::uint8_t(esperada) * 256 + std::uint8_t(pulsada)];
        filas_.set(std::uint8_t(esperada));
    }
    // Figures read back or added in bulk.
    void sumar(unsigned char tecla, std::uint32_t intentos, std::uint32_t errores);
    void sumarconfusion(unsigned char esperada, unsigned char pulsada, std::uint32_t veces);

    std::uint32_t intentos(unsigned char tecla) const { return intentos_[tecla]; }
    std::uint32_t errores(unsigned char tecla) const { return errores_[tecla]; }
    std::uint32_t veces(unsigned char esperada, unsigned char pulsada) const {
        return pares_[esperada * 256 + pulsada];
    }
    std::uint64_t totalerrores() const;
    bool vacia() const;
    // Every pair with at least one miss, by expected then typed character.
    std::vector<Confusion> confusiones() const;
    // The three most frequent characters typed in place of this one, most frequent first.
    std::vector<Confusion> masconfundidas(unsigned char esperada, std::size_t cuantas = 3) const;
    void vaciar();

  private:
    struct Liberar {
        void operator()(std::uint32_t* p) const { std::free(p); }
    };

    std::array<std::uint32_t, 256> intentos_{}, errores_{};
    // 256 x 256, from calloc: a miss costs one increment, never an allocation, and the table takes
    // memory only where misses were counted, page by page, as the system hands out zeroed pages.
    std::unique_ptr<std::uint32_t[], Liberar> pares_;
    std::bitset<256> filas_;  // the rows of pares_ written since the last vaciar
};
