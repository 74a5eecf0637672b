/*
 * Checks Guia, which marks the pressed key on a keyboard picture and its finger on a picture of
 * the hands, and switches the key labels between lower and upper case. mostrarguia takes a key
 * going down and ocultarguia the key coming up; together they keep the Shift and Caps Lock state
 * that decides the labels. The finger for the space also depends on the character typed before,
 * which the guide reads from a variable outside it. The last tests check the label table and where
 * the two windows go on the screen.
 */
#include "lessons/guiateclas.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "texto/texto1252.h"

namespace {

// Windows virtual-key codes; a letter's code is that of its capital in ASCII.
constexpr std::uint16_t vkctrl = 17;
constexpr std::uint16_t vkf = 70;
constexpr std::uint16_t vka = 65;

// Starts visible and with colour 0, so the first test can tell that building the guide hid the
// mark and coloured it.
struct TecladoPrueba : VistaTeclado {
    std::int32_t left = -1, top = -1, ancho = -1, alto = -1;
    bool visible = true;
    Color relleno = 0;
    std::map<std::int32_t, std::string> rotulos;
    int rotulospuestos = 0;

    void colocarmarca(std::int32_t l, std::int32_t t, std::int32_t a, std::int32_t h) override {
        left = l, top = t, ancho = a, alto = h;
    }
    void mostrarmarca() override { visible = true; }
    void ocultarmarca() override { visible = false; }
    void rellenarmarca(Color color) override { relleno = color; }
    // Counts each write, even of a text already there, so that a needless redraw can be seen.
    void ponerrotulo(std::int32_t etiqueta, const std::string& texto) override {
        rotulos[etiqueta] = texto;
        ++rotulospuestos;
    }
};

struct DedosPrueba : VistaDedos {
    Punto esquina{-100, -100};
    bool visible = true;
    Color relleno = 0;

    void colocarmarca(Punto e) override { esquina = e; }
    void mostrarmarca() override { visible = true; }
    void ocultarmarca() override { visible = false; }
    void rellenarmarca(Color color) override { relleno = color; }
};

void esperaresquina(const DedosPrueba& dedos, Punto esperada, const std::string& caso = "") {
    EXPECT_EQ(dedos.esquina.left, esperada.left) << caso;
    EXPECT_EQ(dedos.esquina.top, esperada.top) << caso;
}

class GuiaPrueba : public ::testing::Test {
  protected:
    void pulsar(std::uint16_t vk, std::uint8_t shift = 0) { guia.mostrarguia(vk, shift); }
    void soltar(std::uint16_t vk) { guia.ocultarguia(vk); }
    // Label 1 is the Q key, read here to learn the case of the labels; at() throws if it was never
    // written.
    const std::string& rotuloq() { return teclado.rotulos.at(1); }

    TecladoPrueba teclado;
    DedosPrueba dedos;
    // The guide keeps a reference to this, so a test sets the previous character by assigning it
    // before a press.
    char anterior = 0;
    Guia guia{teclado, dedos, anterior};
};

TEST_F(GuiaPrueba, empiezaconlasmarcasocultasylosrotulosenminusculas) {
    EXPECT_FALSE(teclado.visible);
    EXPECT_FALSE(dedos.visible);
    EXPECT_EQ(teclado.relleno, rgb(255, 0, 0));
    EXPECT_EQ(dedos.relleno, rgb(255, 255, 255));
    esperaresquina(dedos, {8, 8});
    EXPECT_EQ(teclado.rotulos.size(), numrotulos);
    EXPECT_EQ(rotuloq(), "q");
    EXPECT_EQ(teclado.rotulos.at(31), a1252("º"));
    EXPECT_FALSE(guia.mayusculas());
    EXPECT_FALSE(guia.teclapulsada());
}

TEST_F(GuiaPrueba, laFmarcasuteclayelindiceizquierdoysoltarlaocultaambos) {
    pulsar(vkf);
    EXPECT_TRUE(teclado.visible);
    EXPECT_EQ(teclado.left, 139);
    EXPECT_EQ(teclado.top, 75);
    EXPECT_EQ(teclado.left + teclado.ancho, 163);
    EXPECT_EQ(teclado.top + teclado.alto, 97);
    EXPECT_TRUE(dedos.visible);
    esperaresquina(dedos, {87, 5});

    soltar(vkf);
    EXPECT_FALSE(teclado.visible);
    EXPECT_FALSE(dedos.visible);
}

TEST_F(GuiaPrueba, lacedillaesunpixelmasbajaquesufila) {
    pulsar(191);  // ç, one pixel shorter than its row
    EXPECT_EQ(teclado.left, 369);
    EXPECT_EQ(teclado.ancho, 41);
    EXPECT_EQ(teclado.alto, 21);
}

TEST_F(GuiaPrueba, elespaciovaalpulgardelaotramano) {
    struct Caso {
        const char* anterior;  // UTF-8; "" is the value 0
        Punto dedo;
    };
    // The little finger is not a choice for the space: it is where the A pressed before it left
    // the mark. Characters such as á or ç pick no thumb, so the mark stays there.
    const Punto meniqueizquierdo{-3, 45}, pulgarderecho{180, 45}, pulgarizquierdo{150, 38};
    const Caso casos[] = {
        {"f", pulgarderecho},    {"j", pulgarizquierdo}, {"Z", pulgarderecho},    {"º", pulgarderecho},
        {"·", pulgarderecho},    {"ª", pulgarderecho},   {"ñ", pulgarizquierdo},  {"Ñ", pulgarizquierdo},
        {"¿", pulgarizquierdo},  {"_", pulgarizquierdo}, {"á", meniqueizquierdo}, {" ", meniqueizquierdo},
        {"ç", meniqueizquierdo}, {"", meniqueizquierdo}, {"@", meniqueizquierdo},
    };
    for (const Caso& c : casos) {
        const std::string a = a1252(c.anterior);
        anterior = a.empty() ? 0 : a[0];
        pulsar(vka);  // leaves the finger mark on the left little finger
        soltar(vka);
        pulsar(vkespacio);
        esperaresquina(dedos, c.dedo, c.anterior);
        EXPECT_EQ(teclado.left, 115);
        EXPECT_EQ(teclado.ancho, 157);
        EXPECT_TRUE(dedos.visible);
        soltar(vkespacio);
    }
}

TEST_F(GuiaPrueba, shiftmantenidovoltealosrotulosunavezyalsoltarlosdevuelve) {
    pulsar(vkshift, ssShift);
    EXPECT_TRUE(guia.mayusculas());
    EXPECT_EQ(rotuloq(), "Q");
    EXPECT_EQ(teclado.rotulos.at(20), a1252("Ñ"));
    // The labels are upper case by now, so their text would not show a redraw; the count must stay
    // at this value through the auto-repeat and the letters.
    const int puestos = teclado.rotulospuestos;

    pulsar(vkshift, ssShift);  // auto-repeat
    pulsar(vka, ssShift);
    soltar(vka);
    pulsar(vkf, ssShift);
    soltar(vkf);
    EXPECT_TRUE(guia.mayusculas());
    EXPECT_TRUE(guia.teclapulsada());
    EXPECT_EQ(teclado.rotulospuestos, puestos);

    soltar(vkshift);
    EXPECT_FALSE(guia.mayusculas());
    EXPECT_FALSE(guia.teclapulsada());
    EXPECT_EQ(rotuloq(), "q");
}

TEST_F(GuiaPrueba, bloqmayusvolteaencadapulsacionyshiftmuestraentonceslasminusculas) {
    pulsar(vkbloqmayus);
    soltar(vkbloqmayus);
    EXPECT_TRUE(guia.mayusculas());

    // Shift and Caps Lock cancel out: with both in force the labels are lower case, and a letter
    // pressed meanwhile must not turn them over.
    pulsar(vkshift, ssShift);
    EXPECT_FALSE(guia.mayusculas());
    EXPECT_EQ(rotuloq(), "q");
    pulsar(vka, ssShift);
    EXPECT_FALSE(guia.mayusculas());
    soltar(vka);
    soltar(vkshift);
    EXPECT_TRUE(guia.mayusculas());

    // Caps Lock is on at this point: two key-downs turn it off and on again, and the third leaves
    // it off. Its release did not flip anything.
    pulsar(vkbloqmayus);
    pulsar(vkbloqmayus);  // every key-down of Caps Lock flips, repeats included
    EXPECT_TRUE(guia.mayusculas());
    pulsar(vkbloqmayus);
    EXPECT_FALSE(guia.mayusculas());
}

TEST_F(GuiaPrueba, ctrlmuestraunamarcavaciayeldedodondeestaba) {
    pulsar(vkf);
    soltar(vkf);
    pulsar(vkctrl, ssCtrl);
    // The mark for Ctrl is shown but measures 0 by 0, and the finger stays on the left index,
    // where F put it.
    EXPECT_TRUE(teclado.visible);
    EXPECT_EQ(teclado.left, 0);
    EXPECT_EQ(teclado.top, 0);
    EXPECT_EQ(teclado.ancho, 0);
    EXPECT_EQ(teclado.alto, 0);
    EXPECT_TRUE(dedos.visible);
    esperaresquina(dedos, {87, 5});
}

TEST_F(GuiaPrueba, soltarunshiftquenovolteonadanovuelvelosrotulos) {
    soltar(vkshift);  // its key-down went to another window
    EXPECT_FALSE(guia.mayusculas());

    pulsar(vkshift, ssShift);  // left Shift
    // This second key-down looks like auto-repeat, so the first release already brings the lower
    // case back and the second must not turn the labels over again.
    pulsar(vkshift, ssShift);  // right Shift, same virtual-key code
    soltar(vkshift);
    EXPECT_FALSE(guia.mayusculas());
    soltar(vkshift);
    EXPECT_FALSE(guia.mayusculas());
}

TEST_F(GuiaPrueba, colorearguiarellenalasdosmarcas) {
    guia.colorearguia(rgb(0, 128, 0));
    EXPECT_EQ(teclado.relleno, rgb(0, 128, 0));
    EXPECT_EQ(dedos.relleno, rgb(0, 128, 0));
}

// What a screen reader hears of the two windows after each key held, in the order pressed.
TEST_F(GuiaPrueba, ladescripciondicelateclamarcadayeldedo) {
    struct Caso {
        std::uint16_t vk;
        char anterior;
        const char* descripcion;
    };
    // One guide goes through the rows in order, so the finger carries over: the space after a
    // space and then Ctrl both report the right thumb chosen after f. The text is read after the
    // release and still names the key.
    const Caso casos[] = {
        {vkf, 0, "Tecla F, índice izquierdo"},
        {192, 0, "Tecla Ñ, meñique derecho"},
        {vkespacio, 'f', "Tecla Espacio, pulgar derecho"},
        {vkespacio, ' ', "Tecla Espacio, pulgar derecho"},  // no thumb chosen: the mark stays
        {vkctrl, 0, "Ninguna tecla, pulgar derecho"},
        {8, 0, "Tecla Retroceso, meñique derecho"},
        {191, 0, "Tecla Ç, meñique derecho"},
        {'7', 0, "Tecla 7, índice derecho"},
    };
    EXPECT_EQ(guia.descripcion(), "Ninguna tecla");
    for (const Caso& c : casos) {
        anterior = c.anterior;
        pulsar(c.vk);
        soltar(c.vk);
        EXPECT_EQ(guia.descripcion(), a1252(c.descripcion)) << c.descripcion;
    }
}

TEST(Rotulos, cuarentaycincoetiquetasdeuncaracter1252) {
    std::set<std::int32_t> etiquetas;
    for (const Rotulo& r : rotulos()) {
        etiquetas.insert(r.etiqueta);
        EXPECT_EQ(r.minuscula.size(), 1u) << r.etiqueta;
        EXPECT_EQ(r.mayuscula.size(), 1u) << r.etiqueta;
    }
    // The set drops repeats, so a label number used twice would count only once.
    EXPECT_EQ(etiquetas.size(), numrotulos);
    EXPECT_EQ(*etiquetas.begin(), 1);
    EXPECT_EQ(*etiquetas.rbegin(), 45);

    const auto rotulo = [](std::int32_t etiqueta) {
        for (const Rotulo& r : rotulos())
            if (r.etiqueta == etiqueta) return r;
        // An unknown label gives an empty Rotulo, and the text checks below then fail.
        return Rotulo{};
    };
    // Written as bytes because the labels are Windows-1252 while this source is UTF-8.
    EXPECT_EQ(rotulo(31).mayuscula, "\xAA");  // ª
    EXPECT_EQ(rotulo(34).mayuscula, "\xB7");  // ·
    EXPECT_EQ(rotulo(43).minuscula, "\xA1");  // ¡
    EXPECT_EQ(rotulo(45).mayuscula, "\xC7");  // Ç
    EXPECT_EQ(rotulo(28).mayuscula, ";");
    EXPECT_EQ(rotulo(45).posicion.left, 384);
    EXPECT_EQ(rotulo(30).posicion.top, 103);
}

TEST(Colocacion, ventanasdelaguia) {
    struct Caso {
        const char* nombre;
        std::int32_t pantalla, anchoteclado, anchodedos;
        std::int32_t leftteclado, leftdedos;
    };
    // The expected left edge is half the spare width, cut toward zero, less 2: (1024 - 793) / 2
    // gives 115, so 113, and (800 - 803) / 2 gives -1, so -3. The fingers window has the same
    // margin on the right: 1024 - 376 - 113 = 535. At 799 there is no margin on the left and the
    // windows touch at 417.
    const Caso casos[] = {
        {"centred on 1024", 1024, 417, 376, 113, 535},
        {"narrow screen: side by side", 799, 417, 376, 0, 417},
        {"800 wide, odd gap cut", 800, 417, 376, 1, 423},
        {"wider than the screen: cut toward zero", 800, 500, 303, -3, 500},
    };
    for (const Caso& c : casos) {
        const ColocacionGuia g = colocacionguia(80, 300, c.anchoteclado, c.anchodedos, c.pantalla);
        EXPECT_EQ(g.teclado.left, c.leftteclado) << c.nombre;
        EXPECT_EQ(g.dedos.left, c.leftdedos) << c.nombre;
        // Both windows share one top, the sum of the first two arguments: 80 + 300.
        EXPECT_EQ(g.teclado.top, 380) << c.nombre;
        EXPECT_EQ(g.dedos.top, 380) << c.nombre;
    }
}

}  // namespace
