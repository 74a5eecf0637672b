/*
 * Holds the practice texts of the course and hands one out by lesson number. Drills and word lists
 * are generated from short groups and repeat counts, while running texts are written out in full;
 * all pass through a1252 before they are stored. The first request builds the whole table, and
 * later ones only index into it.
 */
#include "lessons/catalogo.h"

#include <array>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "texto/texto1252.h"

namespace {

// A drill: each group written as many times as it says, in order, separated by single spaces.
std::string ejercicio(std::initializer_list<std::pair<std::string_view, int>> grupos) {
    std::string texto;
    for (const auto& [grupo, veces] : grupos)
        for (int i = 0; i < veces; ++i) {
            // The space goes before every group but the first, so none trails: {"asdfgf", 77}
            // gives 77 * 6 letters and 76 spaces, 538 characters.
            if (!texto.empty()) texto += ' ';
            texto += grupo;
        }
    // Converted once, after joining, so the pieces are joined in the encoding of the source
    // literals.
    return a1252(texto);
}

// Every word of the list written `veces` times in a row.
std::string palabras(std::initializer_list<std::string_view> lista, int veces) {
    // Repeats stay together: with veces 4, "hola" and "uno" give "hola hola hola hola uno uno uno
    // uno", and the list of 21 words gives 84.
    std::string texto;
    for (std::string_view palabra : lista)
        for (int i = 0; i < veces; ++i) {
            if (!texto.empty()) texto += ' ';
            texto += palabra;
        }
    return a1252(texto);
}

std::array<std::string, numlecciones> construirlecciones() {
    // Position is the lesson number: the first entry is lesson 1, so inserting or moving one
    // renumbers those after it. The array has numlecciones places; a missing entry would compile
    // and leave an empty text, while an extra one would not compile. Adjacent literals are joined
    // as they stand, so each piece must keep its own space at the break.
    return {
        ejercicio({{"asdfgf", 77}}),
        ejercicio({{"ñlkjhj", 98}}),
        ejercicio({{"asdfgf ñlkjhj", 48}}),
        ejercicio({{"qwertr", 84}}),
        ejercicio({{"poiuyu", 84}}),
        ejercicio({{"qwertr poiuyu", 42}}),
        ejercicio({{"zxcvbv", 84}}),
        ejercicio({{"-.,mnm", 90}}),
        ejercicio({{"zxcvbv -.,mnm", 42}}),
        ejercicio({{"abcdefghijklmnñopqrstuvwyxz", 18}}),
        palabras({"hola",  "uno",  "tiempo", "bicho", "internet", "casa",   "moto",
                  "azul",  "niño", "huerto", "web",   "boa",      "error",  "punto",
                  "hidra", "todo", "yelmo",  "araña", "hidalgo",  "etc...", "quinto"},
                 4),
        ejercicio({{"Tierra", 4},
                   {"Hipótesis", 2},
                   {"HipóTesis", 2},
                   {"AnteMano", 4},
                   {"Sal", 4},
                   {"hiStoRia", 4},
                   {"OleO", 4},
                   {"caMINo", 2},
                   {"caMINO", 2},
                   {"ESTRELLA", 4},
                   {"uVa", 4},
                   {"SorDo", 4},
                   {"MAr", 4},
                   {"Quinto", 4},
                   {"PRoSA", 4},
                   {"CarComa", 4},
                   {"MaYor", 4}}),
        palabras({"Camión", "Verolía", "rápido", "María", "programación", "bolígrafo", "antes", "DíA",
                  "ratón", "viva", "AlTo", "pluTón"},
                 4),
        a1252(
            "Hasta ahora hemos escrito simplemente palabras, sin embargo, en la vida real lo que debemos "
            "escribir es texto. Con sus Mayúsculas, sus acentos, y su correcta puntuación. Esto es una buena "
            "prueba de un texto de la vida real; como verás no es tan difícil. No te desanimes si no te sale "
            "a "
            "la primera, todo lleva su tiempo y la mecanografía es ante todo práctica. De modo que lo mejor "
            "es "
            "practicar, de todos modos todavía queda mucho que aprender en este curso. Las próximas "
            "lecciones "
            "trataran sobre los números y caracteres especiales."),
        ejercicio({{"1234565", 56}}),
        ejercicio({{"09878", 84}}),
        ejercicio({{"1234565 09878", 40}}),
        a1252(
            "1981 1365 3865 3829 4564 1247 3574 3495 69789 434 465 $·236 &$3456 3456 () (uno) ! tambien 64 "
            "uno dos tres 4 5 6 siete dolares $$$$$$$ mil quinientos 23 3463 8768 0000 UnBerto más % &/(% "
            "(2365) isla 535 938439 4583743 4565443 mal 343 986 775 666 bien el número de la suerte 13 por 7 "
            "= 28 y un bizcocho, nos vemos en los bares del 1843."),
        a1252(
            "En un lugar de La Mancha, cerca de Toledo, vivía Don Alonso Quijano (a quien todos llamaron Don "
            "Quijote) con su ama, su sobrina y un rocín flaco, Rocinante. Cada noche leía libros de "
            "caballería "
            "y después soñaba: veía a Dulcinea del Toboso, gigantes, magos y más batallas imposibles. Su "
            "vecino Sancho Panza, un labrador de Argamasilla, lo oía cada tarde con razón y paciencia junto "
            "al fuego de su casa en San Juan."),
        a1252(
            "Enhora buena, estas a punto de acabar este curso en 20 lecciones. Si crees que no estas aún "
            "preparado llevas toda la razón puesto que todavía te queda mucho que practicar. Ahora que "
            "tienes "
            "los conocimientos básicos ya estas preparado para poder empezar a teclear texto por tu cuenta. "
            "Mientras más practiques más rápido y eficiente serás con el teclado. Aunque espero que después "
            "de "
            "este curso no te sea muy difícil el teclear texto ;)."),
    };
}

}  // namespace

const std::string& textoleccion(std::int32_t n) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; C++ runs this initialisation once even if threads call together.
    static const std::array<std::string, numlecciones> lecciones = construirlecciones();
    const bool dentro = n >= 1 && n <= numlecciones;
    // Lesson n sits at index n - 1, so 3 reads index 2. A number outside the range, such as 0 or
    // -1, gets the first lesson instead of failing.
    return lecciones[dentro ? n - 1 : 0];
}
