// Writes the two keyboard pictures from the key table, so that every key the guide marks
// is drawn exactly where the table says it is:
//   teclado.svg             the virtual keyboard window's picture (413 x 145, letter keys blank)
//   tecladoexplicacion.svg  the explanation panel's keyboard (415 x 144, every key labelled)
// Usage: dibujarteclados <folder>

#include "caras.h"
#include "lessons/tablateclas.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum class Clase { caracter, especial, acento };

struct TeclaDibujo {
    Rectangulo r;
    std::string rotulo;       // virtual keyboard: drawn only on special and accent keys
    std::string rotulopanel;  // explanation keyboard: drawn on every key
    Clase clase;
};

// What each key of the table carries on the explanation keyboard.
std::string rotulotabla(std::uint8_t vk) {
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return std::string(1, char(vk));
    switch (vk) {
        case 220:
            return "º";
        case 219:
            return "'";
        case 221:
            return "¡";
        case 187:
            return "+";
        case 191:
            return "Ç";
        case 192:
            return "Ñ";
        case 188:
            return ",";
        case 190:
            return ".";
        case 189:
            return "-";
        case 8:
            return "bksp";
        case 13:
            return "ent";
        default:
            return "";
    }
}

// Keys the guide never marks: the function row, the modifiers and the two dead accents.
// They fill the gaps that the table leaves in each row.
std::vector<TeclaDibujo> teclasfuera(bool panel) {
    std::vector<TeclaDibujo> t;
    const double unidad = 407.0 / 15.0;  // Esc, a gap, then F1-F4, F5-F8, F9-F12 with half gaps
    const double posiciones[13] = {0, 2, 3, 4, 5, 6.5, 7.5, 8.5, 9.5, 11, 12, 13, 14};
    for (int i = 0; i < 13; ++i) {
        const int left = 3 + int(posiciones[i] * unidad + 0.5);
        const std::string nombre = i == 0 ? (panel ? "esc" : "Esc") : "F" + std::to_string(i);
        t.push_back({{left, 5, left + 25, 26}, nombre, nombre, Clase::especial});
    }
    t.push_back({{3, 53, 43, 75}, "Tab", "tab", Clase::especial});
    t.push_back({{317, 53, 340, 75}, "`", "`", Clase::acento});
    t.push_back({{3, 75, 56, 97}, "Caps", "lock", Clase::especial});
    t.push_back({{328, 75, 352, 97}, "´", "´", Clase::acento});
    t.push_back({{3, 98, 67, 119}, "Shift", "shft", Clase::especial});
    t.push_back({{340, 98, 410, 119}, "Shift", "shft", Clase::especial});
    if (panel) {
        t.push_back({{3, 121, 38, 142}, "", "ctrl", Clase::especial});
        t.push_back({{40, 121, 75, 142}, "", "", Clase::especial});
        t.push_back({{77, 121, 112, 142}, "", "alt", Clase::especial});
        t.push_back({{275, 121, 307, 142}, "", "alt", Clase::especial});
        t.push_back({{309, 121, 342, 142}, "", "", Clase::especial});
        t.push_back({{344, 121, 375, 142}, "", "menu", Clase::especial});
        t.push_back({{377, 121, 410, 142}, "", "ctrl", Clase::especial});
    } else {
        t.push_back({{3, 121, 52, 142}, "Ctrl", "", Clase::especial});
        t.push_back({{55, 121, 112, 142}, "Alt", "", Clase::especial});
        t.push_back({{275, 121, 315, 142}, "Alt", "", Clase::especial});
        t.push_back({{318, 121, 355, 142}, "Menu", "", Clase::especial});
        t.push_back({{358, 121, 410, 142}, "Ctrl", "", Clase::especial});
    }
    return t;
}

std::vector<TeclaDibujo> teclas(bool panel) {
    std::vector<TeclaDibujo> t = teclasfuera(panel);
    for (const Tecla& k : tablateclas()) {
        const bool especial = k.vk == 8 || k.vk == 13;
        const std::string rotulo = k.vk == 8 ? "Bksp" : k.vk == 13 ? "Enter" : "";
        t.push_back({k.rectangulo, rotulo, rotulotabla(k.vk), especial ? Clase::especial : Clase::caracter});
    }
    return t;
}

struct Estilo {
    int ancho, alto;
    double escalax, escalay;  // from the key table's pixels to the picture's
    const char* cuerpo;       // the keyboard's ground, which also shows in the gaps between faces
    const char* caracter;
    const char* especial;
    const char* tinta;
    double letra;  // legend size in picture pixels
    bool panel;
};

std::string numero(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    std::string s = b;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::size_t caracteres(const std::string& texto) {
    return std::size_t(std::count_if(texto.begin(), texto.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The virtual keyboard's own legends: words in the top-left corner, as on a real key cap, and
// the two dead accents large in the middle, where the window puts no label.
void rotuloventana(std::ostringstream& s, const std::string& rotulo, Clase clase, const Cara& c,
                   const Estilo& e) {
    const double w = c.right - c.left;
    if (clase == Clase::acento) {
        s << "<text x=\"" << numero(c.left + w / 2) << "\" y=\"" << numero(c.bottom - 2)
          << "\" font-size=\"18\" font-weight=\"bold\" text-anchor=\"middle\">" << rotulo << "</text>\n";
        return;
    }
    const double letra = caracteres(rotulo) > 1 ? e.letra * 0.8 : e.letra;
    s << "<text x=\"" << numero(c.left + 2) << "\" y=\"" << numero(c.top + 1 + letra) << "\" font-size=\""
      << numero(letra) << "\">" << rotulo << "</text>\n";
}

// The explanation keyboard is shown at half size, so its legends are bold, centred and as
// large as the face allows: capitals fill most of its height, words shrink to its width.
// The dead accents are drawn as strokes, which stay recognisable where a glyph would blur.
void rotulopanel(std::ostringstream& s, const std::string& rotulo, Clase clase, const Cara& c,
                 const Estilo& e) {
    const double cx = (c.left + c.right) / 2, cy = (c.top + c.bottom) / 2;
    if (clase == Clase::acento) {
        const double inclinacion = rotulo == "`" ? 1 : -1;  // grave falls to the right, acute rises
        s << "<path d=\"M" << numero(cx - 3.5) << ',' << numero(cy - 4.5 * inclinacion) << " L"
          << numero(cx + 3.5) << ',' << numero(cy + 4.5 * inclinacion) << "\" stroke=\"" << e.tinta
          << "\" stroke-width=\"3.5\" stroke-linecap=\"round\" fill=\"none\"/>\n";
        return;
    }
    const bool palabra = caracteres(rotulo) > 1;
    const bool marcada = rotulo == "Ñ" || rotulo == "Ç";  // tilde or cedilla needs room
    double letra = marcada ? e.letra * 0.92 : e.letra;
    if (palabra)
        letra = std::min(e.letra * 0.6, (c.right - c.left - 3) / (0.75 * double(caracteres(rotulo))));
    // Ink from `arriba` em above the baseline to `abajo` em below it, centred on the face.
    double arriba = 0.73, abajo = 0;
    if (rotulo == "Ñ") arriba = 0.92;
    if (rotulo == "Ç" || rotulo == "J" || rotulo == "¡") abajo = 0.2;
    if (rotulo == "¡") arriba = 0.55;
    if (rotulo == "º" || rotulo == "'") abajo = -0.4;
    const double base = cy + (arriba - abajo) / 2 * letra;
    s << "<text x=\"" << numero(cx) << "\" y=\"" << numero(base) << "\" font-size=\"" << numero(letra)
      << "\">" << rotulo << "</text>\n";
}

std::string dibujar(const Estilo& e) {
    std::ostringstream s;
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!-- Generated by scripts/dibujos/dibujarteclados from the key table; do not edit by hand. -->\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" width=\"" << e.ancho
      << "\" height=\"" << e.alto << "\" viewBox=\"0 0 " << e.ancho << ' ' << e.alto << "\">\n"
      << "<rect x=\"0\" y=\"0\" width=\"" << e.ancho << "\" height=\"" << e.alto << "\" rx=\"5\" fill=\""
      << e.cuerpo << "\"/>\n"
      << "<g id=\"teclas\">\n";
    const auto tabla = teclas(e.panel);
    std::vector<Rectangulo> rectangulos;
    for (const auto& k : tabla) rectangulos.push_back(k.r);
    std::vector<Cara> dibujadas = caras(rectangulos);
    for (Cara& c : dibujadas)
        c = {c.left * e.escalax, c.top * e.escalay, c.right * e.escalax, c.bottom * e.escalay};
    for (std::size_t i = 0; i < tabla.size(); ++i) {
        const Cara& c = dibujadas[i];
        s << "<rect x=\"" << numero(c.left) << "\" y=\"" << numero(c.top) << "\" width=\""
          << numero(c.right - c.left) << "\" height=\"" << numero(c.bottom - c.top) << "\" rx=\"2.5\" fill=\""
          << (tabla[i].clase == Clase::caracter ? e.caracter : e.especial) << "\"/>\n";
    }
    s << "</g>\n<g id=\"rotulos\" font-family=\"DejaVu Sans, sans-serif\" fill=\"" << e.tinta << '"'
      << (e.panel ? " font-weight=\"bold\" text-anchor=\"middle\"" : "") << ">\n";
    for (std::size_t i = 0; i < tabla.size(); ++i) {
        const TeclaDibujo& k = tabla[i];
        const std::string& rotulo = e.panel ? k.rotulopanel : k.rotulo;
        if (rotulo.empty()) continue;
        if (e.panel)
            rotulopanel(s, rotulo, k.clase, dibujadas[i], e);
        else
            rotuloventana(s, rotulo, k.clase, dibujadas[i], e);
    }
    s << "</g>\n</svg>\n";
    return s.str();
}

bool escribir(const std::string& ruta, const std::string& texto) {
    std::ofstream f(ruta, std::ios::binary);
    f << texto;
    return bool(f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: dibujarteclados <folder>\n";
        return 2;
    }
    const std::string carpeta = argv[1];
    const Estilo ventana{413, 145, 1.0, 1.0, "#2e3a46", "#fbfcfd", "#d6dee6", "#26313b", 9.4, false};
    const Estilo panel{415,       144, 415.0 / 413.0, 144.0 / 145.0, "#2f6aa3", "#ffffff", "#b9d8f2",
                       "#173a5e", 19,  true};
    const bool bien = escribir(carpeta + "/teclado.svg", dibujar(ventana)) &&
                      escribir(carpeta + "/tecladoexplicacion.svg", dibujar(panel));
    if (!bien) std::cerr << "cannot write into " << carpeta << '\n';
    return bien ? 0 : 1;
}
