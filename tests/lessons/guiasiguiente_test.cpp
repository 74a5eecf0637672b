#include "lessons/guiasiguiente.h"

#include <gtest/gtest.h>

#include "texto/texto1252.h"

namespace {

struct VistaAnotada : VistaSiguiente {
    MarcasSiguiente marcas;
    int veces = 0;
    void marcarsiguiente(const MarcasSiguiente& m) override {
        marcas = m;
        ++veces;
    }
};

std::optional<Rectangulo> rect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
    return Rectangulo{l, t, r, b};
}

void esperar(const std::optional<Rectangulo>& real, const std::optional<Rectangulo>& esperado,
             const char* caso) {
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

    VistaAnotada teclado, dedos;
    GuiaSiguiente guia{teclado, dedos};
};

const auto teclaa = rect(58, 75, 82, 97);
const auto teclaagudo = rect(328, 75, 352, 97);
const auto shiftderecho = rect(340, 98, 410, 119);
const auto meniqueizq = rect(-3, 45, 22, 62);
const auto meniqueder = rect(345, 36, 370, 53);

TEST_F(GuiaSiguientePrueba, apagadanomarcanada) {
    guia.seguir('a', 0, true);
    guia.avanzarcon(65);
    EXPECT_EQ(teclado.veces, 0);
    EXPECT_EQ(dedos.veces, 0);
}

TEST_F(GuiaSiguientePrueba, unacentuadamayusculapasoapaso) {
    guia.activar(true);
    guia.seguir(a1252("Á")[0], 'n', true);
    esperarmarcas(teclaagudo, std::nullopt, meniqueder, std::nullopt, "the dead key first");
    guia.avanzarcon(65);  // another key does not move the marks
    esperarmarcas(teclaagudo, std::nullopt, meniqueder, std::nullopt, "still the dead key");
    guia.avanzarcon(vkagudo);
    esperarmarcas(teclaa, shiftderecho, meniqueizq, meniqueder, "then A with the right Shift");
    guia.avanzarcon(vkagudo);  // the second stroke stays until the character is judged
    esperarmarcas(teclaa, shiftderecho, meniqueizq, meniqueder, "a second dead key");
    guia.seguir('a', a1252("Á")[0], true);
    esperarmarcas(teclaa, std::nullopt, meniqueizq, std::nullopt, "the next character");
}

TEST_F(GuiaSiguientePrueba, seocultafueradeltextoysinsecuencia) {
    guia.activar(true);
    guia.seguir('a', 0, true);
    esperarmarcas(teclaa, std::nullopt, meniqueizq, std::nullopt, "a");
    struct Caso {
        const char* nombre;
        char siguiente;
        bool avista;
    };
    for (const Caso& c : {Caso{"explanation pages or game", 'a', false}, Caso{"past the end", 0, true},
                          Caso{"a character the layout lacks", a1252("“")[0], true}}) {
        guia.seguir('a', 0, true);
        guia.seguir(c.siguiente, 0, c.avista);
        esperarmarcas(std::nullopt, std::nullopt, std::nullopt, std::nullopt, c.nombre);
    }
    guia.seguir('a', 0, true);
    guia.activar(false);
    esperarmarcas(std::nullopt, std::nullopt, std::nullopt, std::nullopt, "switched off");
}

TEST_F(GuiaSiguientePrueba, lamismamarcanosepintadosveces) {
    guia.activar(true);
    guia.seguir('a', 0, true);
    guia.seguir('a', 0, true);
    guia.seguir('q', 0, true);  // another key, the same finger
    EXPECT_EQ(teclado.veces, 2);
    EXPECT_EQ(dedos.veces, 1);
}

}  // namespace
