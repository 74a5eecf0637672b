#include "lessons/motorejercicio.h"

#include <gtest/gtest.h>

#include <set>

#include "banco.h"
#include "lessons/catalogo.h"
#include "results/cifras.h"

namespace {

char distinto(char c) {
    return c == '#' ? '@' : '#';
}

// Every built-in lesson typed to its end: without errors, and with errors at the first, a middle
// and the last character.
TEST(MotorEjercicio, cadaleccionhastaelfinal) {
    for (int n = 1; n <= numlecciones; ++n) {
        const std::string& texto = textoleccion(n);
        const auto largo = static_cast<std::int32_t>(texto.size());
        for (const std::set<std::int32_t>& fallos : {std::set<std::int32_t>{}, {0, largo / 2, largo - 1}}) {
            SCOPED_TRACE("lesson " + std::to_string(n) + (fallos.empty() ? ", clean" : ", with errors"));
            Banco b;
            b.estado.leccion = n;
            b.estado.gaciertos = 100;  // the learner's totals grow from where they were
            b.inicio.iniciarejercicio(n);

            std::string tecleado = texto;
            for (auto i : fallos) tecleado[i] = distinto(tecleado[i]);
            b.teclear(tecleado);

            const auto errores = static_cast<std::int32_t>(fallos.size());
            EXPECT_EQ(b.estado.aciertos, largo - errores);
            EXPECT_EQ(b.estado.errores, errores);
            EXPECT_EQ(b.estado.gaciertos, 100 + largo - errores);
            EXPECT_EQ(b.estado.gerrores, errores);
            ASSERT_EQ(b.vista.recoloreos.size(), texto.size());
            for (std::int32_t i = 0; i < largo; ++i) {
                const Color esperado = fallos.count(i) ? b.estado.colormal : b.estado.colorbien;
                ASSERT_EQ(b.vista.recoloreos[i], std::make_pair(i, esperado)) << "character " << i;
                ASSERT_EQ(b.vista.juzgados[i],
                          std::make_pair(i, fallos.count(i) ? Juzgado::error : Juzgado::acierto));
            }
            EXPECT_EQ(b.guia.colores.size(), texto.size());
            EXPECT_EQ(b.motor.posicion(), largo + 1);
            EXPECT_TRUE(b.reloj.enmarcha);
            EXPECT_EQ(b.final.veces, 0);
            EXPECT_FALSE(b.resultado(n));

            b.teclear('\b');  // whatever the key, it ends the exercise
            EXPECT_EQ(b.final.veces, 1);
            EXPECT_FALSE(b.reloj.enmarcha);
            EXPECT_EQ(b.estado.aciertos, largo - errores);
            EXPECT_EQ(b.estado.errores, errores);
            EXPECT_EQ(b.vista.recoloreos.size(), texto.size());
            EXPECT_EQ(b.motor.posicion(), largo + 4);
            const auto guardado = b.resultado(n);
            ASSERT_TRUE(guardado);
            const ResultadoLeccion r = *guardado;
            EXPECT_EQ(r.leccion, n);
            EXPECT_EQ(r.aciertos, largo - errores);
            EXPECT_EQ(r.errores, errores);
            EXPECT_EQ(r.pulsaciones, 0.0);
            EXPECT_EQ(r.puntuacion, double(calcularpuntuacion(largo - errores, errores, 2, 0.0f)));
            // What was stored is what the statistics window showed last.
            EXPECT_EQ(b.vistaestadisticas.textos[Figura::eapuntuacion],
                      fallos.empty() ? "10" : textocifra(r.puntuacion));

            // Later keys change nothing: no count, no colour, no clock, no store, no refresh.
            b.vistaestadisticas.textos.clear();
            const int arranques = b.reloj.arranques;
            b.teclear("a\rxyz");
            EXPECT_EQ(b.estado.aciertos + b.estado.errores, largo);
            EXPECT_EQ(b.vista.recoloreos.size(), texto.size());
            EXPECT_EQ(b.guia.colores.size(), texto.size());
            EXPECT_EQ(b.reloj.arranques, arranques);
            EXPECT_FALSE(b.reloj.enmarcha);
            EXPECT_EQ(b.final.veces, 1);
            EXPECT_TRUE(b.vistaestadisticas.textos.empty());
            EXPECT_TRUE(b.aviso.mensajes.empty());
        }
    }
}

TEST(MotorEjercicio, sintextonadasejuzga) {
    Banco b;
    b.teclear("abc");
    EXPECT_EQ(b.reloj.arranques, 0);
    EXPECT_EQ(b.estado.aciertos + b.estado.errores, 0);
    EXPECT_TRUE(b.vistaestadisticas.textos.empty());
}

TEST(MotorEjercicio, unerrorcolorealaletradeltextoysigue) {
    Banco b;
    b.inicio.iniciarejercicio(1);  // asdfgf ...
    b.teclear('s');
    EXPECT_TRUE(b.reloj.enmarcha);  // an error starts the clock as a hit would
    EXPECT_EQ(b.estado.errores, 1);
    EXPECT_EQ(b.vista.colores[0], b.estado.colormal);
    EXPECT_EQ(b.guia.colores.back(), b.estado.colormal);
    b.teclear('s');  // judged against the character after the "a"
    EXPECT_EQ(b.estado.aciertos, 1);
    EXPECT_EQ(b.vista.colores[1], b.estado.colorbien);
    EXPECT_EQ(b.guia.colores.back(), b.estado.colorbien);
}

TEST(MotorEjercicio, mayusculasyacentoscuentan) {
    Banco b;
    b.estado.ficherocargado = true;
    b.inicio.iniciarejercicio(13);  // Camión ...
    b.teclear("c");                 // "c" for "C"
    b.teclear("amio");              // "o" for "ó"
    EXPECT_EQ(b.estado.errores, 2);
    EXPECT_EQ(b.estado.aciertos, 3);
}

TEST(MotorEjercicio, anteriorsaltaelprimercaracter) {
    Banco b;
    b.vista.anadirparrafo("fj k");
    b.motor.ponertexto("fj k");
    b.teclear('f');
    EXPECT_EQ(b.motor.anterior(), 0);
    b.teclear('x');
    EXPECT_EQ(b.motor.anterior(), 'j');  // the text's character, not the typed one
    b.teclear(' ');
    EXPECT_EQ(b.motor.anterior(), ' ');
    b.teclear('k');
    EXPECT_EQ(b.motor.anterior(), 'k');
    b.teclear('k');  // the end keystroke leaves it
    EXPECT_EQ(b.motor.anterior(), 'k');
}

TEST(MotorEjercicio, conelfocoenlavistasesuenayjuzgaunavez) {
    Banco b;
    b.inicio.iniciarejercicio(1);
    b.vista.foco = true;
    char key = 'a';
    b.motor.Memo1KeyPress(key);
    EXPECT_EQ(key, 0);  // swallowed: never reaches the view
    EXPECT_FALSE(b.vista.foco);
    EXPECT_EQ(b.principal.recibidas, "a");
    EXPECT_EQ(b.estado.aciertos, 1);
    EXPECT_EQ(b.vista.recoloreos.size(), 1u);

    b.motor.Memo1MouseDown();  // a click gives focus and moves nothing
    EXPECT_TRUE(b.vista.foco);
    b.teclear('s');
    EXPECT_EQ(b.estado.aciertos, 2);
    EXPECT_EQ(b.motor.posicion(), 3);
}

TEST(MotorEjercicio, enjuegolasteclasvanaljuego) {
    Banco b;
    b.inicio.iniciarejercicio(1);
    b.estado.modojuego = true;
    b.teclear("asd");
    EXPECT_EQ(b.juego.teclas, "asd");
    EXPECT_EQ(b.estado.aciertos + b.estado.errores, 0);
    EXPECT_EQ(b.reloj.arranques, 0);
    EXPECT_EQ(b.motor.posicion(), 1);

    std::uint16_t vk = 70;
    b.motor.Memo1KeyDown(vk, ssShift);  // the guide follows the keys in the game too
    b.motor.Memo1KeyUp(vk, 0);
    EXPECT_EQ(b.guia.bajadas, (std::vector<std::pair<std::uint16_t, std::uint8_t>>{{70, ssShift}}));
    EXPECT_EQ(b.guia.subidas, std::vector<std::uint16_t>{70});
}

TEST(MotorEjercicio, unficheronoseguarda) {
    Banco b;
    b.inicio.cargarfichero(std::string(""));  // nothing readable: an empty text
    EXPECT_TRUE(b.estado.ficherocargado);
    b.teclear('x');  // the first keystroke ends it
    EXPECT_EQ(b.final.veces, 1);
    EXPECT_EQ(b.reloj.paradas, 1);
    EXPECT_FALSE(b.resultado(b.estado.leccion));
    EXPECT_EQ(b.estado.aciertos + b.estado.errores, 0);
}

}  // namespace

// The next-key guide reads the character at the cursor; an error moves past it too.
TEST(MotorEjercicio, siguienteeselcaracteralcursor) {
    Banco b;
    EXPECT_EQ(b.motor.siguiente(), 0);  // no text yet
    b.inicio.iniciarejercicio(1);
    const std::string& texto = textoleccion(1);
    EXPECT_EQ(b.motor.siguiente(), 'a');
    b.teclear('x');
    EXPECT_EQ(b.motor.siguiente(), 's');
    b.teclear(texto.substr(1));
    EXPECT_EQ(b.motor.siguiente(), 0);  // only the ending keystroke is left
}
