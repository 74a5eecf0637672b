/*
 * Checks GuiaSiguiente, which marks the key, finger and modifier of the next stroke and the box
 * behind the next character. seguir sets the character due and goes back to its first stroke;
 * avanzarcon moves on to the second when the expected key arrives. Key and finger marks need the
 * guide on (activar), the text in view (avista) and a character the layout can type. Recording
 * views keep the last marks and a call count, and the last test lets the exercise engine drive the
 * guide.
 */
#include "lessons/guiasiguiente.h"

#include <gtest/gtest.h>

#include <functional>

#include "banco.h"
#include "lessons/catalogo.h"
#include "texto/texto1252.h"

namespace {

// Counts the calls as well as keeping the last marks, since a needless repaint leaves the marks
// the same and only the count gives it away.
struct VistaAnotada : VistaSiguiente {
    MarcasSiguiente marcas;
    int veces = 0;
    void marcarsiguiente(const MarcasSiguiente& m) override {
        marcas = m;
        ++veces;
    }
};

struct CajaAnotada : VistaCajaSiguiente {
    bool marcado = false;
    int veces = 0;
    void marcarcaracter(bool m) override {
        marcado = m;
        ++veces;
    }
};

// Gives expected marks the same optional type as the real ones, with nullopt for a mark that is
// not shown.
std::optional<Rectangulo> rect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
    return Rectangulo{l, t, r, b};
}

void esperar(const std::optional<Rectangulo>& real, const std::optional<Rectangulo>& esperado,
             const char* caso) {
    // ASSERT leaves only this helper, not the calling test; it keeps the lines below from reading
    // a rectangle that only one side has.
    ASSERT_EQ(real.has_value(), esperado.has_value()) << caso;
    if (!real) return;
    EXPECT_EQ(real->left, esperado->left) << caso;
    EXPECT_EQ(real->top, esperado->top) << caso;
    EXPECT_EQ(real->right, esperado->right) << caso;
    EXPECT_EQ(real->bottom, esperado->bottom) << caso;
}

class GuiaSiguientePrueba : public ::testing::Test {
  protected:
    void esperarmarcas(std::optional<Rectangulo> tecla, std::optional<Rectangulo> modificador,
                       std::optional<Rectangulo> dedo, std::optional<Rectangulo> dedomodificador,
                       const char* caso) {
        esperar(teclado.marcas.tecla, tecla, caso);
        esperar(teclado.marcas.modificador, modificador, caso);
        esperar(dedos.marcas.tecla, dedo, caso);
        esperar(dedos.marcas.modificador, dedomodificador, caso);
    }

    // The guide writes to these views while it lives, so they are declared before it and destroyed
    // after it.
    VistaAnotada teclado, dedos;
    CajaAnotada caja;
    GuiaSiguiente guia{teclado, dedos, caja};
};

const auto teclaa = rect(58, 75, 82, 97);
const auto teclaagudo = rect(328, 75, 352, 97);
const auto shiftderecho = rect(340, 98, 410, 119);
const auto meniqueizq = rect(-3, 45, 22, 62);
const auto meniqueder = rect(345, 36, 370, 53);

// A guide starts off, and none of these calls may reach a view, not even to hide a mark.
TEST_F(GuiaSiguientePrueba, apagadanomarcanada) {
    guia.avista(true);
    guia.seguir('a', 0);
    guia.avanzarcon(65);
    EXPECT_EQ(teclado.veces, 0);
    EXPECT_EQ(dedos.veces, 0);
    EXPECT_EQ(caja.veces, 0);
}

// The box behind the next character in the text: shown while the guide is on, the text in view and
// a character left to type, whether or not it has a key; the text is told only of a change.
TEST_F(GuiaSiguientePrueba, lacajadelsiguientecaracter) {
    // The rows run in order on one guide and veces is a running total, so moving a row changes
    // what the later ones expect. It goes from 1 to 2 when the explanation pages hide the box, to
    // 3 when the text returns, and stays at 6 once the guide is off.
    struct Paso {
        const char* nombre;
        std::function<void(GuiaSiguiente&)> hacer;
        bool marcado;
        int veces;
    };
    const Paso pasos[] = {
        {"the guide on, the text out of view", [](GuiaSiguiente& g) { g.activar(true); }, false, 0},
        {"the text in view, nothing to type yet", [](GuiaSiguiente& g) { g.avista(true); }, false, 0},
        {"the first character", [](GuiaSiguiente& g) { g.seguir('a', 0); }, true, 1},
        {"the next ones", [](GuiaSiguiente& g) { g.seguir(' ', 'a'), g.seguir('b', ' '); }, true, 1},
        {"a dead key's first stroke",
         [](GuiaSiguiente& g) { g.seguir(a1252("á")[0], 'b'), g.avanzarcon(vkagudo); }, true, 1},
        {"a character with no key", [](GuiaSiguiente& g) { g.seguir('~' + 1, 'b'); }, true, 1},
        {"the explanation pages", [](GuiaSiguiente& g) { g.avista(false); }, false, 2},
        {"the text back", [](GuiaSiguiente& g) { g.avista(true); }, true, 3},
        {"past the end", [](GuiaSiguiente& g) { g.seguir(0, 'b'); }, false, 4},
        {"a new text", [](GuiaSiguiente& g) { g.seguir('c', 0); }, true, 5},
        {"the guide off", [](GuiaSiguiente& g) { g.activar(false); }, false, 6},
        {"typed on with the guide off", [](GuiaSiguiente& g) { g.seguir('d', 'c'); }, false, 6},
    };
    for (const Paso& p : pasos) {
        p.hacer(guia);
        EXPECT_EQ(caja.marcado, p.marcado) << p.nombre;
        EXPECT_EQ(caja.veces, p.veces) << p.nombre;
    }
}

// Á takes two strokes: the accent key with the right little finger, then A with the left little
// finger while the right one holds Shift.
TEST_F(GuiaSiguientePrueba, unacentuadamayusculapasoapaso) {
    guia.activar(true);
    guia.avista(true);
    guia.seguir(a1252("Á")[0], 'n');
    esperarmarcas(teclaagudo, std::nullopt, meniqueder, std::nullopt, "the dead key first");
    guia.avanzarcon(65);  // another key does not move the marks
    esperarmarcas(teclaagudo, std::nullopt, meniqueder, std::nullopt, "still the dead key");
    guia.avanzarcon(vkagudo);
    esperarmarcas(teclaa, shiftderecho, meniqueizq, meniqueder, "then A with the right Shift");
    guia.avanzarcon(vkagudo);  // the second stroke stays until the character is judged
    esperarmarcas(teclaa, shiftderecho, meniqueizq, meniqueder, "a second dead key");
    guia.seguir('a', a1252("Á")[0]);
    esperarmarcas(teclaa, std::nullopt, meniqueizq, std::nullopt, "the next character");
}

TEST_F(GuiaSiguientePrueba, seocultafueradeltextoysinsecuencia) {
    guia.activar(true);
    guia.avista(true);
    guia.seguir('a', 0);
    esperarmarcas(teclaa, std::nullopt, meniqueizq, std::nullopt, "a");
    struct Caso {
        const char* nombre;
        char siguiente;
        bool avista;
    };
    for (const Caso& c : {Caso{"explanation pages or game", 'a', false}, Caso{"past the end", 0, true},
                          Caso{"a character the layout lacks", a1252("“")[0], true}}) {
        // Puts the marks for a back first, so that each row has something to hide. In the first
        // row seguir then names a typable character, yet the marks must stay hidden because the
        // text is out of view.
        guia.avista(true);
        guia.seguir('a', 0);
        guia.avista(c.avista);
        guia.seguir(c.siguiente, 0);
        esperarmarcas(std::nullopt, std::nullopt, std::nullopt, std::nullopt, c.nombre);
    }
    guia.avista(true);
    guia.seguir('a', 0);
    guia.activar(false);
    esperarmarcas(std::nullopt, std::nullopt, std::nullopt, std::nullopt, "switched off");
}

TEST_F(GuiaSiguientePrueba, lamismamarcanosepintadosveces) {
    guia.activar(true);
    guia.avista(true);
    guia.seguir('a', 0);
    guia.seguir('a', 0);
    guia.seguir('q', 0);  // another key, the same finger
    // The keyboard is told of A and then Q, the fingers only once: the repeated a changes nothing,
    // and Q falls to the little finger already marked.
    EXPECT_EQ(teclado.veces, 2);
    EXPECT_EQ(dedos.veces, 1);
}

// The key of a character's last stroke going down (or up) is the learner striking it: the marks
// stay on it until the character is judged, never stepping past the sequence's end.
TEST_F(GuiaSiguientePrueba, laultimapulsacionnopasadelfinal) {
    // teclas holds virtual keys in the order they are fed to the guide. For Á, vkagudo moves the
    // marks on to A, and the keys after it change nothing.
    struct Caso {
        const char* nombre;
        const char* caracter;
        std::vector<std::uint16_t> teclas;
        std::optional<Rectangulo> tecla, modificador;
    };
    const Caso casos[] = {
        {"a, its key down", "a", {65}, teclaa, std::nullopt},
        {"a, down and up", "a", {65, 65}, teclaa, std::nullopt},
        {"Á, both strokes", "Á", {vkagudo, 65, 65}, teclaa, shiftderecho},
        {"Á, the right Shift as well", "Á", {vkagudo, vkshiftderecho, 65}, teclaa, shiftderecho},
    };
    guia.activar(true);
    guia.avista(true);
    for (const Caso& c : casos) {
        // This goes back to the first stroke, so no row depends on the strokes fed in the one
        // before.
        guia.seguir(a1252(c.caracter)[0], 'n');
        for (std::uint16_t vk : c.teclas) guia.avanzarcon(vk);
        esperar(teclado.marcas.tecla, c.tecla, c.nombre);
        esperar(teclado.marcas.modificador, c.modificador, c.nombre);
    }
}

// The engine tells the guide where an exercise starts, whatever the exercise before it left.
TEST(GuiaSiguienteMotor, empiezaenelprimercaracterdecadaejercicio) {
    struct Caso {
        const char* nombre;
        std::function<void(Banco&)> empezar;
        std::optional<Rectangulo> tecla, modificador, dedo;
    };
    // n is copied into the returned function, which runs only later, in the loop below.
    const auto leccion = [](std::int32_t n) { return [n](Banco& b) { b.inicio.iniciarejercicio(n); }; };
    const Caso casos[] = {
        {"lesson 1", leccion(1), teclaa, std::nullopt, meniqueizq},
        {"lesson 12 after lesson 1 half typed", leccion(12), rect(153, 53, 178, 75), shiftderecho,
         rect(87, 5, 112, 22)},
        {"a drill after lesson 12", [](Banco& b) { b.inicio.iniciarpractica(a1252("ápice")); }, teclaagudo,
         std::nullopt, meniqueder},
        {"lesson 1 again, after its end", leccion(1), teclaa, std::nullopt, meniqueizq},
    };
    Banco b;
    VistaAnotada teclado, dedos;
    CajaAnotada caja;
    GuiaSiguiente guia(teclado, dedos, caja);
    guia.activar(true);
    guia.avista(true);
    // From here on the test never calls seguir itself, so the marks come from the engine. The same
    // bench and guide serve each row, which puts every new exercise on top of what the previous
    // one left.
    b.motor.seguidopor(guia);
    for (const Caso& c : casos) {
        c.empezar(b);
        esperar(teclado.marcas.tecla, c.tecla, c.nombre);
        esperar(teclado.marcas.modificador, c.modificador, c.nombre);
        esperar(dedos.marcas.tecla, c.dedo, c.nombre);
        // Typed on: half the text, then to the end, past the key that ends it.
        const std::string texto = b.vista.texto;
        b.teclear(texto.substr(0, texto.size() / 2));
        // Only the drill is typed to its end, which the last row relies on. In Windows-1252 ápice
        // is 5 bytes: 2 are typed above, 3 here, and the space then finds no character due, so the
        // key mark goes.
        if (&c == &casos[2]) {
            b.teclear(texto.substr(texto.size() / 2));
            b.teclear(' ');
            esperar(teclado.marcas.tecla, std::nullopt, "past the end");
        }
    }
}

}  // namespace
