#include "lessons/cuentateclas.h"

#include <gtest/gtest.h>

#include <numeric>
#include <tuple>
#include <vector>

#include "banco.h"
#include "profile/perfil.h"
#include "texto/texto1252.h"

namespace {

using Tecla = std::tuple<std::string, std::uint32_t, std::uint32_t>;  // key, judged, missed
using Par = std::tuple<std::string, std::string, std::uint32_t>;      // expected, typed, times

unsigned char byte(const std::string& utf8) {
    return std::uint8_t(a1252(utf8).at(0));
}

void comprobar(const CuentaTeclas& c, const std::vector<Tecla>& teclas, const std::vector<Par>& pares,
               const std::string& nombre) {
    std::uint32_t intentos = 0;
    for (const auto& [t, n, e] : teclas) {
        EXPECT_EQ(c.intentos(byte(t)), n) << nombre << ": " << t;
        EXPECT_EQ(c.errores(byte(t)), e) << nombre << ": " << t;
        intentos += n;
    }
    std::uint32_t todos = 0;
    for (int t = 0; t < 256; ++t) todos += c.intentos(std::uint8_t(t));
    EXPECT_EQ(todos, intentos) << nombre << ": no other key counted";
    const auto lista = c.confusiones();
    ASSERT_EQ(lista.size(), pares.size()) << nombre;
    for (std::size_t i = 0; i < pares.size(); ++i) {
        EXPECT_EQ(lista[i].esperada, byte(std::get<0>(pares[i]))) << nombre << " pair " << i;
        EXPECT_EQ(lista[i].pulsada, byte(std::get<1>(pares[i]))) << nombre << " pair " << i;
        EXPECT_EQ(lista[i].veces, std::get<2>(pares[i])) << nombre << " pair " << i;
    }
}

std::uint64_t sumapares(const CuentaTeclas& c) {
    const auto lista = c.confusiones();
    return std::accumulate(lista.begin(), lista.end(), std::uint64_t(0),
                           [](std::uint64_t s, const CuentaTeclas::Confusion& p) { return s + p.veces; });
}

// An exercise text in the view and the engine, as a loaded text file is put in place.
void poner(Banco& b, const std::string& texto) {
    b.vista.borrar();
    b.vista.anadirparrafo(texto);
    b.motor.ponertexto(texto);
}

struct Caso {
    const char* nombre;
    const char* texto;     // UTF-8, judged as Windows-1252
    const char* tecleado;  // what arrives, one character per key or per dead-key commit
    std::vector<Tecla> teclas;
    std::vector<Par> pares;  // in the order of the characters, expected then typed
};

const Caso casos[] = {
    {"clean", "sol", "sol", {{"s", 1, 0}, {"o", 1, 0}, {"l", 1, 0}}, {}},
    {"r instead of t", "tata", "rata", {{"t", 2, 1}, {"a", 2, 0}}, {{"t", "r", 1}}},
    {"accent from the dead key is one character",
     "canción",
     "cancián",
     {{"c", 2, 0}, {"a", 1, 0}, {"n", 2, 0}, {"i", 1, 0}, {"ó", 1, 1}},
     {{"ó", "á", 1}}},
    {"ñ, capitals and ¿",
     "¿Año?",
     "?añp?",
     {{"¿", 1, 1}, {"A", 1, 1}, {"ñ", 1, 0}, {"o", 1, 1}, {"?", 1, 0}},
     {{"A", "a", 1}, {"o", "p", 1}, {"¿", "?", 1}}},
    {"the same slip twice", "mama", "nana", {{"m", 2, 2}, {"a", 2, 0}}, {{"m", "n", 2}}},
};

TEST(CuentaTeclas, tecleoconocidodacifrasexactasyguardadas) {
    for (const auto& c : casos) {
        std::vector<Par> pares;
        for (const auto& p : c.pares)
            if (std::get<2>(p) != 0) pares.push_back(p);
        std::sort(pares.begin(), pares.end(), [](const Par& a, const Par& b) {
            return std::pair(byte(std::get<0>(a)), byte(std::get<1>(a))) <
                   std::pair(byte(std::get<0>(b)), byte(std::get<1>(b)));
        });
        Banco b;
        b.motor.contaren(b.cuenta);
        poner(b, a1252(c.texto));
        b.teclear(a1252(c.tecleado));
        comprobar(b.cuenta, c.teclas, pares, c.nombre);
        EXPECT_EQ(b.cuenta.totalerrores(), std::uint64_t(b.estado.errores)) << c.nombre;

        b.teclear('x');  // ends the exercise: the result and the figures are stored together
        ASSERT_TRUE(b.resultado(b.estado.leccion)) << c.nombre;
        EXPECT_TRUE(b.cuenta.vacia()) << c.nombre;
        const auto leidas = Perfil(b.almacen, b.estado).leerteclas();
        ASSERT_TRUE(leidas.mensaje.empty()) << c.nombre;
        comprobar(leidas.estado, c.teclas, pares, c.nombre + std::string(", read back"));
        EXPECT_EQ(sumapares(leidas.estado), std::uint64_t(b.estado.errores)) << c.nombre;
    }
}

TEST(CuentaTeclas, unejercicioabandonadoguardasuscifras) {
    Banco b;
    b.motor.contaren(b.cuenta);
    poner(b, "tata tata");
    b.teclear("rat");
    poner(b, "otra");  // another exercise: the first is left halfway
    EXPECT_FALSE(b.resultado(b.estado.leccion));
    EXPECT_TRUE(b.cuenta.vacia());
    const CuentaTeclas leidas = Perfil(b.almacen, b.estado).leerteclas().estado;
    EXPECT_EQ(leidas.intentos('t'), 2u);
    EXPECT_EQ(leidas.errores('t'), 1u);
    EXPECT_EQ(leidas.veces('t', 'r'), 1u);

    // A second store adds to the first.
    b.teclear("xtra!");
    const CuentaTeclas sumadas = Perfil(b.almacen, b.estado).leerteclas().estado;
    EXPECT_EQ(sumadas.intentos('t'), 3u);
    EXPECT_EQ(sumadas.errores('o'), 1u);
    EXPECT_EQ(sumapares(sumadas), 2u);
}

// A finished text file has no lesson result; its figures go with its row of the history.
TEST(CuentaTeclas, untextocargadoguardasuscifrasconsuintento) {
    Banco b;
    b.motor.contaren(b.cuenta);
    b.estado.ficherocargado = true;
    poner(b, "tata");
    b.teclear("ratax");
    EXPECT_TRUE(b.cuenta.vacia());
    Perfil perfil(b.almacen, b.estado);
    ASSERT_EQ(perfil.leerintentos().estado.size(), 1u);
    EXPECT_EQ(perfil.leerintentos().estado[0].leccion, 0);
    const CuentaTeclas leidas = perfil.leerteclas().estado;
    EXPECT_EQ(leidas.intentos('t'), 2u);
    EXPECT_EQ(leidas.veces('t', 'r'), 1u);
}

TEST(CuentaTeclas, lastresmasconfundidas) {
    CuentaTeclas c;
    for (const char p : std::string("rrryyyygf")) c.error('t', p);
    const auto tres = c.masconfundidas('t');
    ASSERT_EQ(tres.size(), 3u);
    EXPECT_EQ(tres[0].pulsada, 'y');
    EXPECT_EQ(tres[1].pulsada, 'r');
    EXPECT_EQ(tres[2].pulsada, 'f');  // ties in character order
}

// The table of pairs is cleared row by row and copied row by row: neither may lose or keep a pair,
// whether it came from a miss or was added in bulk.
TEST(CuentaTeclas, copiarovaciarnopierdenidejanpares) {
    CuentaTeclas c;
    c.error('a', 's');
    c.sumarconfusion(0xF1, 'n', 4);  // a row with pairs and no misses counted
    const auto pares = [](const CuentaTeclas& k) {
        std::vector<Par> lista;
        for (const auto& p : k.confusiones())
            lista.emplace_back(std::string(1, char(p.esperada)), std::string(1, char(p.pulsada)), p.veces);
        return lista;
    };
    const std::vector<Par> ambos = {{"a", "s", 1}, {"\xF1", "n", 4}};

    CuentaTeclas copia = c;
    EXPECT_EQ(pares(copia), ambos);
    copia.error('a', 's');
    EXPECT_EQ(c.veces('a', 's'), 1u);  // the copy has a table of its own

    c.vaciar();
    EXPECT_TRUE(pares(c).empty());
    EXPECT_EQ(c.veces(0xF1, 'n'), 0u);
    EXPECT_TRUE(c.vacia());
    c = copia;
    EXPECT_EQ(c.veces('a', 's'), 2u);
    EXPECT_EQ(c.veces(0xF1, 'n'), 4u);
}

}  // namespace
