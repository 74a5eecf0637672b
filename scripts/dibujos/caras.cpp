#include "caras.h"

#include <algorithm>

namespace {

// The gap between two faces: the table's usual gap plus one pixel of ground on each side.
constexpr int huecoancho = 5;
constexpr int huecoalto = 4;
constexpr int cercania = 4;  // rectangles at most this far apart are neighbours
constexpr int solape = 4;    // ... when they share at least this much of their sides

int solapan(int a0, int a1, int b0, int b1) {
    return std::min(a1, b1) - std::max(a0, b0);
}

// The smallest distance from a side of a to a neighbour beyond it, or -1 with none.
// delante picks the side: right or bottom (true), left or top (false).
int distancia(const Rectangulo& a, const std::vector<Rectangulo>& teclas, bool horizontal, bool delante) {
    int menor = -1;
    for (const Rectangulo& b : teclas) {
        const int d = horizontal ? (delante ? b.left - a.right : a.left - b.right)
                                 : (delante ? b.top - a.bottom : a.top - b.bottom);
        const int comun = horizontal ? solapan(a.top, a.bottom, b.top, b.bottom)
                                     : solapan(a.left, a.right, b.left, b.right);
        if (d >= 0 && d <= cercania && comun >= solape && (menor < 0 || d < menor)) menor = d;
    }
    return menor;
}

// A side's share of the gap: the key on the left or above takes the smaller half.
double parte(int distancia, int hueco, bool primera) {
    if (distancia < 0) return 1;
    const int falta = hueco - distancia;
    const int menor = falta / 2;
    return std::max(1, primera ? menor : falta - menor);
}

}  // namespace

std::vector<Cara> caras(const std::vector<Rectangulo>& teclas) {
    std::vector<Cara> resultado;
    for (const Rectangulo& r : teclas)
        resultado.push_back({r.left + parte(distancia(r, teclas, true, false), huecoancho, false),
                             r.top + parte(distancia(r, teclas, false, false), huecoalto, false),
                             r.right - parte(distancia(r, teclas, true, true), huecoancho, true),
                             r.bottom - parte(distancia(r, teclas, false, true), huecoalto, true)});
    return resultado;
}
