/*
 * Turns an exercise's per-key counts into a short byte string and adds such a string back to a
 * count. empaquetar writes the keys and then the pairs through ponervarint; sumarpaquete and
 * paqueteposible both go through leerpaquete, which walks the bytes with a Lector in that same
 * order. The two sides must change together, since the bytes carry no version or field marks.
 */
#include "lessons/paquetecuenta.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// Writes seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC
// 0x02, and 0 still takes one byte.
void ponervarint(std::string& destino, std::uint32_t n) {
    while (n >= 0x80) {
        destino.push_back(char(0x80 | (n & 0x7F)));
        n >>= 7;
    }
    destino.push_back(char(n));
}

class Lector {
  public:
    explicit Lector(std::string_view datos) : datos_(datos) {}

    std::optional<unsigned char> byte() {
        if (pos_ >= datos_.size()) return std::nullopt;
        return std::uint8_t(datos_[pos_++]);
    }
    std::optional<std::uint32_t> varint() {
        std::uint64_t n = 0;
        // Five bytes carry up to 35 bits, so the value is gathered in 64 and refused past
        // UINT32_MAX. A fifth byte that still announces another is refused too.
        for (int desplazado = 0; desplazado < 35; desplazado += 7) {
            const auto b = byte();
            if (!b) return std::nullopt;
            n |= std::uint64_t(*b & 0x7F) << desplazado;
            if (!(*b & 0x80)) return n > UINT32_MAX ? std::nullopt : std::optional(std::uint32_t(n));
        }
        return std::nullopt;
    }
    bool alfinal() const { return pos_ == datos_.size(); }

  private:
    std::string_view datos_;
    std::size_t pos_ = 0;
};

}  // namespace

// For an "a" judged 20 times and typed once as "s", the packet is 01 61 14 01 for the keys, then
// 01 61 73 01 for the pairs.
std::string empaquetar(const CuentaTeclas& cuenta) {
    std::string teclas, pares;
    std::uint32_t nteclas = 0;
    for (int t = 0; t < 256; ++t) {
        const auto tecla = std::uint8_t(t);
        if (cuenta.intentos(tecla) == 0) continue;
        ++nteclas;
        teclas.push_back(char(tecla));
        ponervarint(teclas, cuenta.intentos(tecla));
        ponervarint(teclas, cuenta.errores(tecla));
    }
    // Written as confusiones lists them, which must be ascending by expected and then typed byte,
    // or leerpaquete refuses the packet.
    const auto lista = cuenta.confusiones();
    for (const auto& c : lista) {
        pares.push_back(char(c.esperada));
        pares.push_back(char(c.pulsada));
        ponervarint(pares, c.veces);
    }
    std::string paquete;
    ponervarint(paquete, nteclas);
    paquete += teclas;
    ponervarint(paquete, std::uint32_t(lista.size()));
    paquete += pares;
    return paquete;
}

namespace {

struct Tecla {
    unsigned char tecla;
    std::uint32_t intentos, errores;
};

// Read whole and checked before anything is added, into small lists: a whole CuentaTeclas per
// attempt would clear a quarter of a megabyte each time. Keys and pairs come in ascending order,
// each once, as empaquetar writes them: a key listed twice would add counts that were never judged
// together (and wrap them past 32 bits).
// Without lists, only checked.
bool leerpaquete(std::string_view paquete, std::vector<Tecla>* teclas,
                 std::vector<CuentaTeclas::Confusion>* pares) {
    // One expected byte has at most 256 pairs of 32-bit counts, so 64 bits hold its sum without
    // wrapping.
    std::array<std::uint64_t, 256> errores{}, sumapares{};
    Lector lector(paquete);
    const auto nteclas = lector.varint();
    if (!nteclas || *nteclas > 256) return false;
    // Starts below 0 so that key 0 can come first.
    int anterior = -1;
    for (std::uint32_t k = 0; k < *nteclas; ++k) {
        const auto tecla = lector.byte();
        const auto intentos = lector.varint();
        const auto fallos = lector.varint();
        if (!tecla || !intentos || !fallos || *fallos > *intentos || *tecla <= anterior) return false;
        anterior = *tecla;
        if (teclas) teclas->push_back({*tecla, *intentos, *fallos});
        errores[*tecla] += *fallos;
    }
    const auto npares = lector.varint();
    if (!npares || *npares > 256 * 256) return false;
    anterior = -1;
    for (std::uint32_t k = 0; k < *npares; ++k) {
        const auto esperada = lector.byte();
        const auto pulsada = lector.byte();
        const auto veces = lector.varint();
        if (!esperada || !pulsada || !veces || *esperada * 256 + *pulsada <= anterior) return false;
        anterior = *esperada * 256 + *pulsada;
        if (pares) pares->push_back({*esperada, *pulsada, *veces});
        sumapares[*esperada] += *veces;
    }
    // Bytes left over mean a damaged packet. The arrays are compared key by key, so a pair whose
    // expected key was not listed fails here as well.
    return lector.alfinal() && errores == sumapares;
}

}  // namespace

bool paqueteposible(std::string_view paquete) {
    return leerpaquete(paquete, nullptr, nullptr);
}

bool sumarpaquete(CuentaTeclas& cuenta, std::string_view paquete) {
    std::vector<Tecla> teclas;
    std::vector<CuentaTeclas::Confusion> pares;
    if (!leerpaquete(paquete, &teclas, &pares)) return false;
    for (const auto& t : teclas) cuenta.sumar(t.tecla, t.intentos, t.errores);
    for (const auto& p : pares) cuenta.sumarconfusion(p.esperada, p.pulsada, p.veces);
    return true;
}
