/*
 * Picks the learner's weakest keys from their counts and composes a text of real words that
 * repeats them. practicapara runs the two steps in turn: teclasdebiles ranks the keys by error
 * rate, then textopractica adds words until every key has come up often enough and the text is
 * long enough. An Estado carries the text and what each key still lacks, and is changed only
 * through anadir once the quotas are set. Random choice among good words keeps two drills from
 * having to be alike.
 */
#include "lessons/practicadebil.h"

#include <algorithm>
#include <array>

#include "lessons/palabras.h"
#include "texto/texto1252.h"

namespace {

std::array<bool, 256> marcas(const std::vector<unsigned char>& teclas) {
    std::array<bool, 256> m{};
    for (const auto t : teclas) m[t] = true;
    return m;
}

struct Estado {
    std::array<std::uint32_t, 256> faltan{};
    std::size_t largo = 0, palabras = 0, iniciales = 0;
    std::string texto;
};

// How much of what is still missing the word brings.
std::uint32_t aporte(const std::string& palabra, const Estado& e) {
    // Works on a copy, so a letter repeated in the word counts only as often as it is still
    // missing: with one "a" left to place, "casa" earns 1 for its two.
    std::array<std::uint32_t, 256> resto = e.faltan;
    std::uint32_t suma = 0;
    for (const char c : palabra) {
        auto& f = resto[std::uint8_t(c)];
        if (f > 0) {
            --f;
            ++suma;
        }
    }
    return suma;
}

void anadir(const std::string& palabra, bool inicial, Estado& e) {
    if (!e.texto.empty()) e.texto += ' ';
    e.texto += palabra;
    e.largo = e.texto.size();
    ++e.palabras;
    if (inicial) ++e.iniciales;
    for (const char c : palabra) {
        auto& f = e.faltan[std::uint8_t(c)];
        if (f > 0) --f;
    }
}

bool cabe(const std::string& palabra, const Estado& e) {
    return e.largo + (e.texto.empty() ? 0 : 1) + palabra.size() <= largomaximo;
}

}  // namespace

// The first word can't start with a weak key, since 2 * (0 + 1) is more than 0 + 1. After one
// other word it can, as 2 <= 2, and the next such word must wait until three words are in place.
bool admiteinicial(std::size_t iniciales, std::size_t palabras) {
    return 2 * (iniciales + 1) <= palabras + 1;
}

std::vector<unsigned char> teclasdebiles(const CuentaTeclas& cuenta, const std::vector<std::string>& palabras,
                                         std::size_t cuantas) {
    std::array<bool, 256> enpalabras{};
    for (const auto& p : palabras)
        for (const char c : p) enpalabras[std::uint8_t(c)] = true;
    std::vector<unsigned char> candidatas;
    for (int t = 0; t < 256; ++t) {
        const auto u = std::uint8_t(t);
        if (enpalabras[u] && candidatadebil(cuenta.intentos(u), cuenta.errores(u))) candidatas.push_back(u);
    }
    // Rates compared as cross products, exact in whole numbers.
    std::stable_sort(candidatas.begin(), candidatas.end(), [&](unsigned char a, unsigned char b) {
        // Widened to 64 bits so the product of two 32-bit counts can't overflow. 3 misses in 20
        // give 3 * 40 = 120 against 5 in 40 with 5 * 20 = 100, so the first key is the weaker.
        const auto ra = std::uint64_t(cuenta.errores(a)) * cuenta.intentos(b);
        const auto rb = std::uint64_t(cuenta.errores(b)) * cuenta.intentos(a);
        if (ra != rb) return ra > rb;
        return cuenta.errores(a) > cuenta.errores(b);
    });
    if (candidatas.size() > cuantas) candidatas.resize(cuantas);
    return candidatas;
}

std::optional<std::string> textopractica(const std::vector<unsigned char>& teclas,
                                         const std::vector<std::string>& palabras, Azar& azar) {
    const auto debil = marcas(teclas);
    const auto empiezadebil = [&](const std::string& p) { return !p.empty() && debil[std::uint8_t(p[0])]; };
    Estado e;
    for (const auto t : teclas) e.faltan[t] = vecesporteclas;
    const auto pendiente = [&] {
        return std::any_of(teclas.begin(), teclas.end(), [&](unsigned char t) { return e.faltan[t] > 0; });
    };

    // Words that bring the most of what is missing per character, one of the best few by chance.
    constexpr std::size_t mejores = 6;
    // Each turn either lowers what is missing or lengthens the text, and cabe stops at
    // largomaximo, so the loop ends. A key found in no word uses up the room and gives nothing.
    while (pendiente()) {
        std::vector<std::pair<double, const std::string*>> opciones;
        for (const auto& p : palabras) {
            if (!cabe(p, e) || (empiezadebil(p) && !admiteinicial(e.iniciales, e.palabras))) continue;
            // The 1 added to the size is the joining space. With a and s weak and both well short
            // of their quota, "casa" scores 3 / 5 = 0.6.
            if (const auto a = aporte(p, e)) opciones.emplace_back(double(a) / double(p.size() + 1), &p);
        }
        if (opciones.empty()) {
            // Only words starting with a weak key would help: a short word that starts elsewhere
            // makes room for one.
            const std::string* relleno = nullptr;
            // The shortest word costs the least room while raising the word count that
            // admiteinicial looks at.
            for (const auto& p : palabras)
                if (!empiezadebil(p) && cabe(p, e) && (!relleno || p.size() < relleno->size())) relleno = &p;
            if (!relleno) return std::nullopt;
            anadir(*relleno, false, e);
            continue;
        }
        std::stable_sort(opciones.begin(), opciones.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        const auto n = std::min(opciones.size(), mejores);
        const std::string& elegida = *opciones[std::size_t(azar.random(std::int32_t(n)))].second;
        anadir(elegida, empiezadebil(elegida), e);
    }
    // Up to the shortest length with words that start elsewhere.
    std::vector<const std::string*> relleno;
    for (const auto& p : palabras)
        if (!empiezadebil(p)) relleno.push_back(&p);
    // Only words that start elsewhere are drawn, so the share of weak beginnings can only fall.
    // From below 400 characters, a space and a word of up to 200 still fit within 600.
    while (e.largo < largominimo && !relleno.empty()) {
        const std::string& p = *relleno[std::size_t(azar.random(std::int32_t(relleno.size())))];
        if (!cabe(p, e)) return std::nullopt;
        anadir(p, false, e);
    }
    // Reached short only when every word starts with a weak key and there was nothing to fill
    // with.
    if (e.largo < largominimo) return std::nullopt;
    return e.texto;
}

std::optional<std::string> practicapara(const CuentaTeclas& cuenta, Azar& azar) {
    const auto teclas = teclasdebiles(cuenta, palabras());
    if (teclas.size() < teclaspractica) return std::nullopt;
    return textopractica(teclas, palabras(), azar);
}

std::string textopocosdatos() {
    return a1252(
        "Todavía no hay datos suficientes para elegir sus teclas débiles: hacen falta cinco teclas "
        "escritas al menos 20 veces cada una y con algún error. Practique antes con las lecciones.");
}
