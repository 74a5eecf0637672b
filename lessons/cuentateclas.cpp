/*
 * Tallies attempts and misses per Windows-1252 byte, plus a 256 x 256 table of what was typed for
 * what, with the expected character choosing the row. The bitset filas_ marks the rows written
 * since the last clear, and copying, listing and clearing skip the rest. Code that writes to the
 * table must therefore also set the row's bit, or those counts would be missing from copies and
 * lists and would survive a clear.
 */
#include "lessons/cuentateclas.h"

#include <algorithm>
#include <new>

namespace {

std::uint32_t* tablaacero() {
    auto* tabla = static_cast<std::uint32_t*>(std::calloc(256 * 256, sizeof(std::uint32_t)));
    if (!tabla) throw std::bad_alloc();
    return tabla;
}

}  // namespace

CuentaTeclas::CuentaTeclas() : pares_(tablaacero()) {}

CuentaTeclas::CuentaTeclas(const CuentaTeclas& otra)
    : intentos_(otra.intentos_), errores_(otra.errores_), pares_(tablaacero()), filas_(otra.filas_) {
    for (int e = 0; e < 256; ++e)
        if (filas_[e]) std::copy_n(&otra.pares_[e * 256], 256, &pares_[e * 256]);
}

CuentaTeclas& CuentaTeclas::operator=(const CuentaTeclas& otra) {
    // The copy is complete before it is moved in, so a failed allocation leaves this object as it
    // was.
    if (this != &otra) *this = CuentaTeclas(otra);
    return *this;
}

void CuentaTeclas::sumar(unsigned char tecla, std::uint32_t intentos, std::uint32_t errores) {
    intentos_[tecla] += intentos;
    errores_[tecla] += errores;
}

void CuentaTeclas::sumarconfusion(unsigned char esperada, unsigned char pulsada, std::uint32_t veces) {
    // Expected 'a' (97) and typed 's' (115) land at 97 * 256 + 115 = 24947; attempts and misses
    // per key come separately, through sumar.
    pares_[esperada * 256 + pulsada] += veces;
    filas_.set(esperada);
}

std::uint64_t CuentaTeclas::totalerrores() const {
    // 64 bits, because 256 counters of 32 bits can add up to more than 32 bits hold.
    std::uint64_t total = 0;
    for (const auto e : errores_) total += e;
    return total;
}

bool CuentaTeclas::vacia() const {
    return std::all_of(intentos_.begin(), intentos_.end(), [](std::uint32_t n) { return n == 0; });
}

std::vector<CuentaTeclas::Confusion> CuentaTeclas::confusiones() const {
    std::vector<Confusion> lista;
    for (int e = 0; e < 256; ++e) {
        if (!filas_[e]) continue;
        for (int p = 0; p < 256; ++p)
            if (const auto n = pares_[e * 256 + p]) lista.push_back({std::uint8_t(e), std::uint8_t(p), n});
    }
    return lista;
}

std::vector<CuentaTeclas::Confusion> CuentaTeclas::masconfundidas(unsigned char esperada,
                                                                  std::size_t cuantas) const {
    std::vector<Confusion> lista;
    for (int p = 0; p < 256; ++p)
        if (const auto n = pares_[esperada * 256 + p]) lista.push_back({esperada, std::uint8_t(p), n});
    // Ties keep the order of the characters, so the answer never depends on the sort.
    std::stable_sort(lista.begin(), lista.end(),
                     [](const Confusion& a, const Confusion& b) { return a.veces > b.veces; });
    if (lista.size() > cuantas) lista.resize(cuantas);
    return lista;
}

void CuentaTeclas::vaciar() {
    intentos_.fill(0);
    errores_.fill(0);
    // Only the rows written to: the others are still zero, and untouched pages take no memory.
    for (int e = 0; e < 256; ++e)
        if (filas_[e]) std::fill_n(&pares_[e * 256], 256, 0u);
    filas_.reset();
}
