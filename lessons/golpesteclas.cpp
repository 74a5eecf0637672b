#include "lessons/golpesteclas.h"

#include <string>

#include "texto/texto1252.h"

namespace {

using enum Dedo;

// A key of the layout with the characters of its three levels (UTF-8; null where the level types
// nothing of Windows-1252 or holds a dead accent, which the accent table below covers).
struct Llave {
    std::uint8_t vk;
    const char* normal;
    const char* mayuscula;
    const char* altgr;
};

constexpr Llave llaves[] = {
    {220, "º", "ª", "\\"},
    {49, "1", "!", "|"},
    {50, "2", "\"", "@"},
    {51, "3", "·", "#"},
    {52, "4", "$", "~"},
    {53, "5", "%", nullptr},
    {54, "6", "&", "¬"},
    {55, "7", "/", nullptr},
    {56, "8", "(", nullptr},
    {57, "9", ")", nullptr},
    {48, "0", "=", nullptr},
    {219, "'", "?", nullptr},
    {221, "¡", "¿", nullptr},
    {187, "+", "*", "]"},
    {191, "ç", "Ç", "}"},
    {192, "ñ", "Ñ", nullptr},
    {188, ",", ";", nullptr},
    {190, ".", ":", nullptr},
    {189, "-", "_", nullptr},
    {226, "<", ">", nullptr},
    {69, "e", "E", "€"},
    {vkgrave, nullptr, nullptr, "["},
    {vkagudo, nullptr, nullptr, "{"},
};

// A dead accent: its key and level, the letters it composes (plain, then capital, same order) and
// the character it gives on its own, struck before the space bar.
struct Acento {
    std::uint8_t vk;
    Modificador modificador;
    const char* base;
    const char* compuestas;
    const char* mayusculas;
    const char* solo;
};

// Shift for the dead keys, on the right little finger, is the left one.
constexpr Acento acentos[] = {
    {vkagudo, Modificador::ninguno, "aeiouy", "áéíóúý", "ÁÉÍÓÚÝ", "´"},
    {vkagudo, Modificador::shiftizquierdo, "aeiouy", "äëïöüÿ", "ÄËÏÖÜŸ", "¨"},
    {vkgrave, Modificador::ninguno, "aeiou", "àèìòù", "ÀÈÌÒÙ", "`"},
    {vkgrave, Modificador::shiftizquierdo, "aeiou", "âêîôû", "ÂÊÎÔÛ", "^"},
    {192, Modificador::altgr, "ao", "ãõ", "ÃÕ", nullptr},
};

Dedo dedode(std::uint8_t vk) {
    if (const Tecla* tecla = buscartecla(vk)) return tecla->dedo.value_or(pulgarderecho);
    return vk == vkmenormayor ? meniqueizquierdo : meniquederecho;  // the dead keys lie right
}

bool manoizquierda(Dedo dedo) {
    return dedo <= pulgarizquierdo;
}

Modificador shiftopuesto(Dedo dedo) {
    return manoizquierda(dedo) ? Modificador::shiftderecho : Modificador::shiftizquierdo;
}

unsigned char byte(char c) {
    return static_cast<unsigned char>(c);
}

class Tabla {
  public:
    Tabla() {
        for (char letra = 'a'; letra <= 'z'; ++letra) {
            const auto vk = static_cast<std::uint8_t>(letra - 'a' + 'A');
            poner(letra, {vk, dedode(vk), Modificador::ninguno});
            poner(static_cast<char>(vk), {vk, dedode(vk), shiftopuesto(dedode(vk))});
        }
        for (const Llave& l : llaves) {
            const Dedo dedo = dedode(l.vk);
            if (l.normal) poner(a1252(l.normal)[0], {l.vk, dedo, Modificador::ninguno});
            if (l.mayuscula) poner(a1252(l.mayuscula)[0], {l.vk, dedo, shiftopuesto(dedo)});
            if (l.altgr) poner(a1252(l.altgr)[0], {l.vk, dedo, Modificador::altgr});
        }
        poner(' ', {vkespacio, pulgarderecho, Modificador::ninguno});
        for (const Acento& a : acentos) {
            const Golpe muerto{a.vk, dedode(a.vk), a.modificador};
            const std::string base = a.base, compuestas = a1252(a.compuestas),
                              mayusculas = a1252(a.mayusculas);
            for (std::size_t i = 0; i < base.size(); ++i) {
                componer(compuestas[i], muerto, base[i]);
                componer(mayusculas[i], muerto, static_cast<char>(base[i] - 'a' + 'A'));
            }
            // The space after a dead key on the right goes to the left thumb.
            if (a.solo) poner(a1252(a.solo)[0], muerto, {vkespacio, pulgarizquierdo, Modificador::ninguno});
        }
    }

    const Secuencia& operator[](char c) const { return secuencias_[byte(c)]; }

  private:
    // A character the layout types more than one way keeps the first, the shorter or plainer one.
    void poner(char c, Golpe golpe) {
        Secuencia& s = secuencias_[byte(c)];
        if (s.cuantos == 0) s = {{golpe, Golpe{}}, 1};
    }
    void poner(char c, Golpe primero, Golpe segundo) {
        Secuencia& s = secuencias_[byte(c)];
        if (s.cuantos == 0) s = {{primero, segundo}, 2};
    }
    void componer(char c, Golpe muerto, char letra) { poner(c, muerto, secuencias_[byte(letra)].golpes[0]); }

    std::array<Secuencia, 256> secuencias_{};
};

const Tabla& tabla() {
    static const Tabla t;
    return t;
}

}  // namespace

Secuencia secuenciade(char c, char previo) {
    Secuencia s = tabla()[c];
    if (c == ' ') {
        const Secuencia& antes = tabla()[previo];
        const bool izquierda =
            previo != ' ' && antes.cuantos > 0 && manoizquierda(antes.golpes[antes.cuantos - 1].dedo);
        const bool derecha = previo != ' ' && antes.cuantos > 0 && !izquierda;
        s.golpes[0].dedo = derecha ? pulgarizquierdo : pulgarderecho;
    }
    return s;
}

Golpe golpemodificador(Modificador modificador) {
    switch (modificador) {
        case Modificador::shiftizquierdo:
            return {vkshiftizquierdo, meniqueizquierdo, Modificador::ninguno};
        case Modificador::shiftderecho:
            return {vkshiftderecho, meniquederecho, Modificador::ninguno};
        case Modificador::altgr:
            return {vkaltgr, pulgarderecho, Modificador::ninguno};
        case Modificador::ninguno:
            break;
    }
    return {0, pulgarderecho, Modificador::ninguno};
}

std::optional<Rectangulo> rectangulotecla(std::uint8_t vk) {
    if (const Tecla* tecla = buscartecla(vk)) return tecla->rectangulo;
    // Measured on the keyboard picture, in the key table's form.
    switch (vk) {
        case vkshiftizquierdo:
            return Rectangulo{3, 98, 67, 119};
        case vkshiftderecho:
            return Rectangulo{340, 98, 410, 119};
        case vkaltgr:
            return Rectangulo{275, 121, 315, 142};
        case vkgrave:
            return Rectangulo{317, 53, 340, 75};
        case vkagudo:
            return Rectangulo{328, 75, 352, 97};
        default:
            return std::nullopt;
    }
}
