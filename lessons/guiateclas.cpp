/*
 * Marks the key being held on the keyboard picture and the finger that presses it, and switches
 * the captions between their two sets. A key press goes through mostrarguia, which flips the
 * captions if needed, looks the key up in the key table and places both marks; a release goes
 * through ocultarguia, which hides them. The captions are flipped relative to the set on show, so
 * each flip for Shift needs its counterpart on release. The window placement at the end is a
 * separate calculation that shares no state with the guide.
 */
#include "lessons/guiateclas.h"

#include "lessons/nombresteclas.h"
#include "texto/texto1252.h"

namespace {

struct RotuloUtf8 {
    std::int32_t etiqueta;
    Punto posicion;
    const char* minuscula;
    const char* mayuscula;
};

// The array's size is fixed by numrotulos: an extra row would not compile, but a missing one would
// be filled with zeros and leave null captions for rotulos() to convert.
constexpr std::array<RotuloUtf8, numrotulos> rotulosutf8 = {{
    {31, {13, 35}, "º", "ª"},   {32, {41, 35}, "1", "!"},   {33, {67, 35}, "2", "\""},
    {34, {95, 35}, "3", "·"},   {35, {120, 35}, "4", "$"},  {36, {146, 35}, "5", "%"},
    {37, {175, 35}, "6", "&"},  {38, {202, 35}, "7", "/"},  {39, {230, 35}, "8", "("},
    {40, {257, 35}, "9", ")"},  {41, {282, 35}, "0", "="},  {42, {310, 35}, "'", "?"},
    {43, {337, 35}, "¡", "¿"},

    {1, {54, 57}, "q", "Q"},    {2, {79, 57}, "w", "W"},    {3, {108, 57}, "e", "E"},
    {4, {134, 57}, "r", "R"},   {5, {162, 57}, "t", "T"},   {6, {189, 57}, "y", "Y"},
    {7, {215, 57}, "u", "U"},   {8, {245, 57}, "i", "I"},   {9, {269, 57}, "o", "O"},
    {10, {297, 57}, "p", "P"},  {44, {353, 57}, "+", "*"},  {45, {384, 57}, "ç", "Ç"},

    {11, {66, 80}, "a", "A"},   {12, {93, 80}, "s", "S"},   {13, {120, 80}, "d", "D"},
    {14, {147, 80}, "f", "F"},  {15, {173, 80}, "g", "G"},  {16, {200, 80}, "h", "H"},
    {17, {228, 80}, "j", "J"},  {18, {255, 80}, "k", "K"},  {19, {282, 80}, "l", "L"},
    {20, {308, 80}, "ñ", "Ñ"},

    {21, {78, 103}, "z", "Z"},  {22, {105, 103}, "x", "X"}, {23, {132, 103}, "c", "C"},
    {24, {159, 103}, "v", "V"}, {25, {186, 103}, "b", "B"}, {26, {212, 103}, "n", "N"},
    {27, {238, 103}, "m", "M"}, {28, {269, 103}, ",", ";"}, {29, {296, 103}, ".", ":"},
    {30, {321, 103}, "-", "_"},
}};

// The space bar goes to the thumb of the hand that did not type the previous character.
const std::string& tecleadosmanoizquierda() {
    static const std::string caracteres = a1252("abcdefgqrstvwxzABCDEFGQRSTVWXZ123456!\"·$%&ºª");
    return caracteres;
}

const std::string& tecleadosmanoderecha() {
    static const std::string caracteres = a1252("hijklmnopuyHIJKLMNOPUYñÑ7890/()='?¡¿+*,;.:-_");
    return caracteres;
}

bool contiene(const std::string& caracteres, char c) {
    return c != 0 && caracteres.find(c) != std::string::npos;
}

}  // namespace

const std::array<Rotulo, numrotulos>& rotulos() {
    // Converted from UTF-8 once, on the first call; later calls return the same table, so the
    // reference stays valid.
    static const std::array<Rotulo, numrotulos> tabla = [] {
        std::array<Rotulo, numrotulos> t;
        for (std::size_t i = 0; i < numrotulos; ++i) {
            const RotuloUtf8& r = rotulosutf8[i];
            t[i] = {r.etiqueta, r.posicion, a1252(r.minuscula), a1252(r.mayuscula)};
        }
        return t;
    }();
    return tabla;
}

// anterior is held by reference and read afresh at each space, so the variable behind it must
// outlive the guide.
Guia::Guia(VistaTeclado& teclado, VistaDedos& dedos, const char& anterior)
    : teclado(teclado), dedos(dedos), anterior(anterior) {
    teclado.ocultarmarca();
    teclado.rellenarmarca(colorinicialtecla);
    dedos.ocultarmarca();
    dedos.rellenarmarca(colorinicialdedo);
    dedos.colocarmarca(esquinainicialdedo);
    rotulosminusculas();
}

// pulsada lets a held Shift flip the captions only once, however many key presses arrive before
// its release. With Caps Lock the flips combine: starting from small letters, Caps Lock shows
// capitals, Shift then brings back the small letters, and releasing Shift restores the capitals.
void Guia::mostrarguia(std::uint16_t vk, std::uint8_t shift) {
    if (vk == vkbloqmayus) {
        voltearrotulos();
    } else if ((shift & ssShift) && !pulsada) {
        pulsada = true;
        voltearrotulos();
    }
    marcartecla(static_cast<std::uint8_t>(vk & 0xFF));
    dedos.mostrarmarca();
}

void Guia::ocultarguia(std::uint16_t vk) {
    // Only the release of a hold that flipped the captions flips them back: a Shift pressed while
    // another window had the focus, or the second of two Shift keys, would leave them inverted.
    if (vk == vkshift && pulsada) {
        pulsada = false;
        voltearrotulos();
    }
    // The release of any key hides both marks, not just that of the key marked. teclamarcada and
    // dedomarcado keep their values, so descripcion still names the last key and finger.
    teclado.ocultarmarca();
    dedos.ocultarmarca();
}

void Guia::colorearguia(Color color) {
    teclado.rellenarmarca(color);
    dedos.rellenarmarca(color);
}

void Guia::marcartecla(std::uint8_t k) {
    Rectangulo r{0, 0, 0, 0};  // a key the picture lacks: an empty mark, the finger stays put
    // Cleared before the lookup, so that after an unknown key descripcion does not name the
    // previous one.
    teclamarcada = 0;
    if (const Tecla* tecla = buscartecla(k)) {
        teclamarcada = k;
        r = tecla->rectangulo;
        if (tecla->dedo)
            marcardedo(*tecla->dedo);
        else
            pulgarespacio();
    }
    // The table holds edges while the view takes a size: a rectangle from (3, 98) to (67, 119)
    // gives a mark 64 wide and 21 high.
    teclado.colocarmarca(r.left, r.top, r.right - r.left, r.bottom - r.top);
    teclado.mostrarmarca();
}

void Guia::marcardedo(Dedo dedo) {
    dedomarcado = dedo;
    dedos.colocarmarca(esquinadedo(dedo));
}

std::string Guia::descripcion() const {
    std::string texto = teclamarcada ? a1252("Tecla ") + nombretecla(teclamarcada) : a1252("Ninguna tecla");
    if (dedomarcado) texto += ", " + nombrededo(*dedomarcado);
    return texto;
}

// After "a" the right thumb is marked, after "ñ" the left. A previous character in neither set,
// such as "á", another space or 0, leaves the finger mark where it was.
void Guia::pulgarespacio() {
    if (contiene(tecleadosmanoizquierda(), anterior))
        marcardedo(Dedo::pulgarderecho);
    else if (contiene(tecleadosmanoderecha(), anterior))
        marcardedo(Dedo::pulgarizquierdo);
}

void Guia::rotulosminusculas() {
    for (const Rotulo& r : rotulos()) teclado.ponerrotulo(r.etiqueta, r.minuscula);
    enmayusculas = false;
}

void Guia::rotulosmayusculas() {
    for (const Rotulo& r : rotulos()) teclado.ponerrotulo(r.etiqueta, r.mayuscula);
    enmayusculas = true;
}

void Guia::voltearrotulos() {
    if (enmayusculas)
        rotulosminusculas();
    else
        rotulosmayusculas();
}

ColocacionGuia colocacionguia(std::int32_t altoprincipal, std::int32_t altoejercicio,
                              std::int32_t anchoteclado, std::int32_t anchodedos,
                              std::int32_t anchopantalla) {
    // Both windows share this top edge; on a screen narrower than 800 they start at the left edge,
    // the fingers directly after the keyboard.
    const std::int32_t top = altoejercicio + altoprincipal;
    ColocacionGuia c{{0, top}, {anchoteclado, top}};
    if (anchopantalla >= 800) {
        const std::int32_t hueco =
            (anchopantalla - (anchodedos + anchoteclado)) / 2;  // truncates toward zero
        // The 2 pixels on each side open a gap between the windows. With a screen of 1024, a
        // keyboard of 420 and fingers of 200, hueco is 202: the keyboard spans 200 to 620 and the
        // fingers start at 624.
        c.dedos.left = anchopantalla - anchodedos - hueco + 2;
        c.teclado.left = hueco - 2;
    }
    return c;
}
