/*
 * Turns counts per character into a picture of the keyboard: each key sums the characters whose
 * last keystroke falls on it, and gets an error band, a hover text and perhaps a mark as one of
 * the weakest. mapadebil builds the list from a key table made by repartoteclas. The band then
 * leads to the key's tint and letter colour, and teclaen finds the key under a point.
 */
#include "lessons/mapadebil.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "lessons/golpesteclas.h"
#include "lessons/practicadebil.h"
#include "texto/texto1252.h"

namespace {

constexpr std::size_t confusionesmostradas = 3;

// The character is already Windows-1252 and goes in as it is; only the literals need converting.
std::string entrecomillas(unsigned char c) {
    return a1252("«") + (c == ' ' ? a1252("espacio") : std::string(1, char(c))) + a1252("»");
}

// Adding half the divisor rounds to the nearest whole: 1 error in 8 gives (100 + 4) / 8 = 13. The
// product is 64-bit so that it cannot overflow. intentos must not be zero; ayudade returns before
// calling this for such a key.
std::uint32_t porcentaje(std::uint32_t errores, std::uint32_t intentos) {
    return static_cast<std::uint32_t>((std::uint64_t(errores) * 100 + intentos / 2) / intentos);
}

// A key with the characters that end on it; the first one typed without a modifier names it.
struct Reparto {
    // In ascending code order, and never empty for a key in the map, so front() is valid.
    std::vector<unsigned char> caracteres;
    // Stays 0 when no character comes from a single unmodified stroke; ayudade then names the key
    // by its first character.
    unsigned char nombre = 0;
};

// Files each code from 1 to 255 under the key of its last keystroke, skipping those with no
// sequence or whose key has no rectangle. Every entry therefore has a place on the picture, which
// mapadebil relies on.
std::map<std::uint8_t, Reparto> repartoteclas() {
    std::map<std::uint8_t, Reparto> reparto;
    for (int c = 1; c < 256; ++c) {
        const Secuencia s = secuenciade(char(c));
        if (s.cuantos == 0) continue;
        const Golpe& ultimo = s.golpes[s.cuantos - 1];
        if (!rectangulotecla(ultimo.vk)) continue;
        Reparto& r = reparto[ultimo.vk];
        r.caracteres.push_back(static_cast<unsigned char>(c));
        if (r.nombre == 0 && s.cuantos == 1 && ultimo.modificador == Modificador::ninguno)
            r.nombre = static_cast<unsigned char>(c);
    }
    return reparto;
}

std::string ayudade(const TeclaDebil& t, const Reparto& r, const CuentaTeclas& cuenta) {
    std::string texto = a1252("Tecla ") + entrecomillas(r.nombre ? r.nombre : r.caracteres.front()) + ": ";
    if (t.intentos == 0) return texto + a1252("todavía sin escribir");
    texto += std::to_string(t.intentos) + a1252(" veces, ") + std::to_string(t.errores) +
             (t.errores == 1 ? a1252(" error (") : a1252(" errores (")) +
             std::to_string(porcentaje(t.errores, t.intentos)) + " %)";
    // The lists of the key's characters are merged, sorted and cut to three: counts of 5 and 2 for
    // one character and 4 and 1 for another leave 5, 4 and 2. Equal counts keep the order of the
    // characters.
    std::vector<CuentaTeclas::Confusion> confusiones;
    for (unsigned char c : r.caracteres) {
        const auto mas = cuenta.masconfundidas(c, confusionesmostradas);
        confusiones.insert(confusiones.end(), mas.begin(), mas.end());
    }
    std::stable_sort(confusiones.begin(), confusiones.end(),
                     [](const auto& a, const auto& b) { return a.veces > b.veces; });
    if (confusiones.size() > confusionesmostradas) confusiones.resize(confusionesmostradas);
    for (const auto& c : confusiones)
        texto += '\n' + entrecomillas(c.pulsada) + a1252(" pulsada en lugar de ") +
                 entrecomillas(c.esperada) + ": " + std::to_string(c.veces) +
                 (c.veces == 1 ? a1252(" vez") : a1252(" veces"));
    return texto;
}

}  // namespace

const std::array<std::string, numbandas>& leyendabandas() {
    static const std::array<std::string, numbandas> leyenda = {
        a1252("Sin datos"),     a1252("Menos del 2 %"),  a1252("Del 2 al 5 %"),
        a1252("Del 5 al 10 %"), a1252("Del 10 al 20 %"), a1252("20 % o más")};
    return leyenda;
}

const std::string& leyendapeores() {
    static const std::string leyenda = a1252("Marco grueso y punto: las cinco teclas más débiles");
    return leyenda;
}

// Each upper bound belongs to the next band: 1 error in 50 is exactly 0.02 and gives menos5, and 1
// in 5 gives desde20. The zero test comes first because it guards the division.
Banda bandade(std::uint32_t intentos, std::uint32_t errores) {
    if (intentos == 0) return Banda::sindatos;
    const double tasa = double(errores) / intentos;
    if (tasa < 0.02) return Banda::menos2;
    if (tasa < 0.05) return Banda::menos5;
    if (tasa < 0.10) return Banda::menos10;
    if (tasa < 0.20) return Banda::menos20;
    return Banda::desde20;
}

std::optional<Color> colorbanda(Banda banda) {
    switch (banda) {
        case Banda::sindatos:
            break;
        case Banda::menos2:
            return rgb(255, 255, 178);
        case Banda::menos5:
            return rgb(254, 204, 92);
        case Banda::menos10:
            return rgb(253, 141, 60);
        case Banda::menos20:
            return rgb(227, 26, 28);
        case Banda::desde20:
            return rgb(128, 0, 38);
    }
    return std::nullopt;
}

// White needs a strictly higher contrast than black. With the tints above, menos20 and desde20 get
// white letters and the other bands black.
Color colorletra(Banda banda) {
    const Color negro = rgb(0, 0, 0), blanco = rgb(255, 255, 255);
    const auto tinte = colorbanda(banda);
    if (!tinte) return negro;
    return contraste(*tinte, blanco) > contraste(*tinte, negro) ? blanco : negro;
}

namespace {

// The relative luminance of an sRGB colour.
double luminancia(Color c) {
    // The mask keeps the low byte, so shifting by 8 and 16 is enough to pick green and blue; red
    // is the lowest byte.
    const auto canal = [](std::uint32_t v) {
        const double x = double(v & 0xFF) / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(c) + 0.7152 * canal(c >> 8) + 0.0722 * canal(c >> 16);
}

}  // namespace

// The lighter colour is always the numerator, so the order of the arguments does not matter. The
// 0.05 keeps the divisor above zero: black against white gives 1.05 / 0.05 = 21.
double contraste(Color a, Color b) {
    const double la = luminancia(a), lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<TeclaDebil> mapadebil(const CuentaTeclas& cuenta) {
    // Built on the first call and reused after that, since it does not depend on the learner's
    // counts.
    static const std::map<std::uint8_t, Reparto> reparto = repartoteclas();
    std::vector<TeclaDebil> teclas;
    for (const auto& [vk, r] : reparto) {
        TeclaDebil t;
        t.vk = vk;
        t.lugar = *rectangulotecla(vk);
        for (unsigned char c : r.caracteres) {
            t.intentos += cuenta.intentos(c);
            t.errores += cuenta.errores(c);
        }
        t.banda = bandade(t.intentos, t.errores);
        t.ayuda = ayudade(t, r, cuenta);
        teclas.push_back(std::move(t));
    }
    // The weakest: the highest rates among keys judged often enough to say, missed at least once.
    std::vector<TeclaDebil*> candidatas;
    // These pointers go into teclas, which must not grow or be reordered from here on.
    for (auto& t : teclas)
        if (candidatadebil(t.intentos, t.errores)) candidatas.push_back(&t);
    // Compares the rates by cross-multiplying, without division: 3 errors in 20 go before 5 in 50
    // because 3 * 50 = 150 exceeds 5 * 20 = 100. Equal rates stay in key-code order.
    std::stable_sort(candidatas.begin(), candidatas.end(), [](const TeclaDebil* a, const TeclaDebil* b) {
        return std::uint64_t(a->errores) * b->intentos > std::uint64_t(b->errores) * a->intentos;
    });
    for (std::size_t i = 0; i < candidatas.size() && i < teclaspractica; ++i) candidatas[i]->peor = true;
    return teclas;
}

// The right and bottom edges are outside, so two keys that share an edge never both claim a point.
// The result points into the caller's vector and lasts only as long as its elements stay put.
const TeclaDebil* teclaen(const std::vector<TeclaDebil>& teclas, Punto punto) {
    for (const TeclaDebil& t : teclas)
        if (punto.left >= t.lugar.left && punto.left < t.lugar.right && punto.top >= t.lugar.top &&
            punto.top < t.lugar.bottom)
            return &t;
    return nullptr;
}
