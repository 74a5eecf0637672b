// The packed per-key figures decoder on any bytes: it never reads out of bounds or overflows, and
// what it takes is sound (misses within tries, the pairs adding up to each key's misses); a packet
// it refuses adds nothing.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "lessons/paquetecuenta.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    const std::string_view paquete(reinterpret_cast<const char*>(datos), largo);
    CuentaTeclas cuenta;
    const bool tomado = sumarpaquete(cuenta, paquete);
    if (tomado != paqueteposible(paquete)) std::abort();
    if (!tomado) {
        if (!cuenta.vacia() || !cuenta.confusiones().empty()) std::abort();
        return 0;
    }
    std::uint64_t pares[256] = {};
    for (const auto& c : cuenta.confusiones()) pares[c.esperada] += c.veces;
    for (int t = 0; t < 256; ++t) {
        const auto tecla = std::uint8_t(t);
        if (cuenta.errores(tecla) > cuenta.intentos(tecla) || pares[t] != cuenta.errores(tecla)) std::abort();
    }
    // What it took packs again into a packet it takes alike.
    CuentaTeclas otra;
    if (!sumarpaquete(otra, empaquetar(cuenta)) || otra.confusiones().size() != cuenta.confusiones().size())
        std::abort();
    return 0;
}
