/*
 * Drives the falling-letter game step by step, without a window or real chance, and checks both
 * what it keeps and what it tells its panel. Partida owns the session state, the recording view
 * and a scripted source of draws, and hands them to Juego. A test queues letters or raw draws,
 * sets the speed if it matters, then calls paso, which runs the timer handler directly. Results
 * are read from Juego and from VistaGrabada, and compruebaespejo compares the two.
 */
#include "game/juego.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "comun/azarguionado.h"

namespace {

using C = ControlJuego;

// The game panel as the window shows it; controls start as the window's design has them.
struct VistaGrabada : VistaJuego {
    // A control missing from this map counts as hidden in ve, so just those that start visible are
    // listed.
    std::map<C, bool> visible{{C::Label4, true}, {C::Memo2, true}, {C::Memo1, true}};
    std::map<std::int32_t, Columna> columnas;
    std::string puntuacion = "0";
    bool reloj = false;
    std::int32_t posicionbarra = 0;
    int ajustes = 0;
    bool focoprincipal = false;

    void mostrar(C control, bool v) override { visible[control] = v; }
    void pintarcolumna(std::int32_t i, const Columna& c) override { columnas[i] = c; }
    void ponerpuntuacion(const std::string& t) override { puntuacion = t; }
    void encenderreloj(bool e) override { reloj = e; }
    std::int32_t velocidad() const override { return posicionbarra; }
    void ajustarpanel() override { ++ajustes; }
    void darfocoprincipal() override { focoprincipal = true; }

    bool ve(C control) const {
        const auto it = visible.find(control);
        return it != visible.end() && it->second;
    }
    bool disparando(std::int32_t i) const { return columnas.count(i) && columnas.at(i).disparovisible; }
};

struct FigurasGrabadas : FigurasActuales {
    int borrados = 0;
    void borraractuales() override { ++borrados; }
};

// juego must stay the last member: members are built in declaration order and it is given the ones
// above. It works on those objects, not on copies, as tests set ejercicioactivo and posicionbarra
// after it is built. A copied Partida would hold a game still tied to the first one's members.
struct Partida {
    SessionState estado;
    VistaGrabada vista;
    FigurasGrabadas figuras;
    AzarGuionado azar;
    bool ejercicioactivo = false;
    Juego juego{estado, vista, figuras, azar, ejercicioactivo};

    // Entered, and a game started unless told otherwise.
    explicit Partida(bool empezar = true) {
        if (!empezar) return;
        juego.entrarjuego();
        juego.Button1Click();
    }
    // Steps are made by hand whether or not reloj is on, so a test can also step a stopped game.
    void paso(int veces = 1) {
        for (int i = 0; i < veces; ++i) juego.Timer1Timer();
    }
    // The view mirrors the game's own state after every operation.
    void compruebaespejo() const {
        // Columns the game has not painted yet are skipped, since the view has nothing to compare
        // for them.
        for (std::int32_t i = 0; i < numcolumnas; ++i)
            if (vista.columnas.count(i)) {
                EXPECT_EQ(vista.columnas.at(i), juego.columna(i)) << i;
            }
        EXPECT_EQ(vista.puntuacion, std::to_string(juego.puntuacion()));
        EXPECT_EQ(vista.reloj, juego.enmarcha());
    }
};

// A letter takes two draws: one of three classes, then a place within it. With even draws a given
// digit comes up once in 30 and a given capital once in 78. The cases take the first and last
// place of each class, and pedidos holds the ranges asked for, in order.
TEST(Letraazar, untercioparacadaclase) {
    struct Caso {
        std::int32_t clase, valor;
        char caracter;
        std::int32_t rango;
    };
    const Caso casos[] = {{0, 0, '0', 10},  {0, 9, '9', 10}, {1, 0, 'A', 26},
                          {1, 25, 'Z', 26}, {2, 0, 'a', 26}, {2, 25, 'z', 26}};
    for (const auto& c : casos) {
        AzarGuionado azar;
        azar.guion = {c.clase, c.valor};
        EXPECT_EQ(letraazar(azar), c.caracter);
        EXPECT_EQ(azar.pedidos, (std::vector<std::int32_t>{3, c.rango})) << c.caracter;
    }
}

TEST(Juego, unaletrasolaterminaeljuego) {
    struct Caso {
        std::int32_t velocidad, pasos;
    };
    // From top 8 the slow letter falls 1 a step and stands at 171 after 163 steps; the fast one
    // falls 5 and stands at 173 after 33. Both games end on the next step. The slow letter could
    // reach 172 at most by then, so the line is checked before the letter moves, not after.
    for (const Caso c : {Caso{0, 163}, Caso{4, 33}}) {
        SCOPED_TRACE(c.velocidad);
        Partida p;
        p.vista.posicionbarra = c.velocidad;
        p.azar.letraen(2, 'q');
        p.paso();
        EXPECT_TRUE(p.juego.columna(2).letravisible);
        EXPECT_EQ(p.juego.columna(2).caracter, 'q');
        EXPECT_EQ(p.juego.columna(2).topletra, 8 + c.velocidad + 1);  // falls in the step that places it
        p.paso(c.pasos - 1);
        EXPECT_TRUE(p.juego.enmarcha());
        EXPECT_FALSE(p.vista.ve(C::Label3));
        p.paso();
        EXPECT_FALSE(p.juego.enmarcha());
        EXPECT_TRUE(p.vista.ve(C::Label3));
        EXPECT_FALSE(p.juego.columna(2).letravisible);
        EXPECT_GE(p.juego.columna(2).topletra + altoletra, lineatanques);  // left where it stopped
        p.compruebaespejo();
    }
}

TEST(Juego, unaletranuevaporpasoenunacolumnalibre) {
    Partida p;
    p.azar.guion = {0};  // no letter this step
    p.paso();
    // The lone request for 2 is the yes-or-no draw; on 0 neither a column nor a character is
    // drawn.
    EXPECT_EQ(p.azar.pedidos, std::vector<std::int32_t>{2});

    p.azar.pedidos.clear();
    p.azar.letraen(0, 'a');
    p.paso();
    p.azar.guion = {1, 0, 3, 2, 1};  // column 0 is taken, so the draw is repeated: column 3
    p.paso();
    // The 'a' took 2, 5, 3, 26; the next letter took 2, 5, 5, 3, 26, where the second 5 is the
    // repeated column draw. Class 2 with value 1 gives 'b'.
    EXPECT_EQ(p.azar.pedidos, (std::vector<std::int32_t>{2, 5, 3, 26, 2, 5, 5, 3, 26}));
    EXPECT_EQ(p.juego.columna(3).caracter, 'b');
    EXPECT_TRUE(p.juego.columna(3).letravisible);
    for (std::int32_t i : {1, 2, 4}) EXPECT_FALSE(p.juego.columna(i).letravisible) << i;

    for (std::int32_t i : {1, 2, 4}) p.azar.letraen(i, 'z');
    p.paso(3);
    p.azar.pedidos.clear();
    // With all five columns taken, repeating the draw would never find a free one, so the game has
    // to stop after the first draw.
    p.azar.guion = {1};  // every column full: no column is drawn
    p.paso();
    EXPECT_EQ(p.azar.pedidos, std::vector<std::int32_t>{2});
    p.compruebaespejo();
}

TEST(Juego, letrasigualessedisparandeizquierdaaderecha) {
    Partida p;
    p.azar.letraen(3, 'x');
    // Column 3 gets its letter a step earlier and is lower, yet column 1 fires first: the order is
    // by column, not by height or age.
    p.azar.letraen(1, 'x');
    p.paso(2);
    p.juego.teclajuego('x');
    EXPECT_TRUE(p.vista.disparando(1));
    EXPECT_EQ(p.juego.columna(1).topdisparo, lineatanques);
    EXPECT_FALSE(p.vista.disparando(3));
    p.juego.teclajuego('x');
    EXPECT_TRUE(p.vista.disparando(3));
    const Columna antes1 = p.juego.columna(1), antes3 = p.juego.columna(3);
    p.juego.teclajuego('x');  // both shots already rising
    EXPECT_EQ(p.juego.columna(1), antes1);
    EXPECT_EQ(p.juego.columna(3), antes3);
    p.compruebaespejo();
}

TEST(Juego, solodisparaelmismobyte) {
    struct Caso {
        char letra, tecla;
        bool dispara;
    };
    const Caso casos[] = {
        {'a', 'A', false}, {'G', 'g', false}, {'7', '7', true}, {'n', '\xF1', false}, {'k', 'k', true}};
    for (const auto& c : casos) {
        Partida p;
        p.azar.letraen(0, c.letra);
        p.paso();
        p.juego.teclajuego(c.tecla);
        EXPECT_EQ(p.juego.columna(0).disparovisible, c.dispara) << c.letra << " " << c.tecla;
        EXPECT_EQ(p.juego.puntuacion(), 0);
    }
}

TEST(Juego, teclassinletrasnohacennada) {
    Partida nueva(false);
    nueva.juego.entrarjuego();
    nueva.juego.teclajuego('A');  // before the first "Nuevo Juego": the letters rest hidden with "A"
    // The map is filled by pintarcolumna alone, so its being empty shows that neither entering nor
    // the key painted a column.
    EXPECT_TRUE(nueva.vista.columnas.empty());

    Partida p;
    p.azar.letraen(4, 'A');
    p.paso();
    p.juego.finjuego();
    p.juego.teclajuego('A');  // after "Game Over"
    EXPECT_FALSE(p.juego.columna(4).disparovisible);
}

TEST(Juego, cadaimpactosumaunpunto) {
    Partida p;
    p.azar.letraen(2, 'm');
    p.paso();
    p.juego.teclajuego('m');
    std::int32_t pasos = 0;
    std::int32_t ultimotop = 0;
    // ultimotop is taken before each step because the step that ends the shot also puts topdisparo
    // back on lineatanques, losing the height of the hit.
    while (p.juego.columna(2).disparovisible) {
        ultimotop = p.juego.columna(2).topdisparo;
        p.paso();
        ++pasos;
    }
    EXPECT_EQ(p.juego.puntuacion(), 1);
    EXPECT_EQ(p.vista.puntuacion, "1");
    EXPECT_GE(ultimotop, 32);  // met before the upper bound
    EXPECT_FALSE(p.juego.columna(2).letravisible);
    EXPECT_EQ(p.juego.columna(2).topdisparo, lineatanques);
    EXPECT_EQ(pasos, 19);  // 1 pixel down and 8 up a step: bottom 56 meets the shot at 56
    EXPECT_TRUE(p.juego.enmarcha());

    p.azar.letraen(0, '5');
    p.paso();
    p.juego.teclajuego('5');
    p.paso(30);
    EXPECT_EQ(p.vista.puntuacion, "2");
    p.compruebaespejo();

    p.azar.letraen(1, 'r');
    // At speed 0 a lone letter ends the game on its 164th step, so 200 go past the end.
    p.paso(200);  // nobody fires: Game Over leaves the score on display
    EXPECT_FALSE(p.juego.enmarcha());
    EXPECT_EQ(p.vista.puntuacion, "2");
    p.juego.Button1Click();
    EXPECT_EQ(p.vista.puntuacion, "0");
    EXPECT_TRUE(p.juego.enmarcha());
}

TEST(Juego, lavelocidadcuentadesdeelpasosiguiente) {
    Partida p;
    p.azar.letraen(0, 'a');
    p.paso();
    EXPECT_EQ(p.juego.columna(0).topletra, 9);
    // The bar is read anew in each step: 9 + (3 + 1) = 13, then 13 + (1 + 1) = 15.
    p.vista.posicionbarra = 3;
    p.paso();
    EXPECT_EQ(p.juego.columna(0).topletra, 13);
    p.vista.posicionbarra = 1;
    p.paso();
    EXPECT_EQ(p.juego.columna(0).topletra, 15);
}

TEST(Juego, NuevoJuegoenmarcharecolocaloquecae) {
    Partida p;
    p.azar.letraen(1, 'h');
    p.azar.letraen(3, 'j');
    p.paso(10);
    p.juego.teclajuego('h');
    p.paso(2);
    // By now column 1 has fallen to 20 and column 3, filled a step later, to 19, with a shot on
    // its way up, so the restart has something to undo.
    p.juego.Button1Click();
    for (std::int32_t i : {1, 3}) {
        EXPECT_TRUE(p.juego.columna(i).letravisible) << i;
        EXPECT_EQ(p.juego.columna(i).topletra, topsalidaletra) << i;
        EXPECT_EQ(p.juego.columna(i).topdisparo, lineatanques) << i;
    }
    EXPECT_EQ(p.juego.columna(1).caracter, 'h');
    EXPECT_TRUE(p.juego.columna(1).disparovisible);  // rises again from the tank line
    EXPECT_EQ(p.juego.puntuacion(), 0);
    for (C control : {C::Label3, C::Label4, C::Memo2}) EXPECT_FALSE(p.vista.ve(control));
    p.compruebaespejo();
}

TEST(Juego, entraryvolveralaslecciones) {
    struct Caso {
        bool ejercicioactivo;
        bool memo1, explicacion, memo2;
    };
    for (const Caso c : {Caso{true, true, false, true}, Caso{false, false, true, false}}) {
        SCOPED_TRACE(c.ejercicioactivo);
        Partida p(false);
        p.ejercicioactivo = c.ejercicioactivo;
        // Sets what is on show before entering: Memo1 for an exercise, the explanation pair
        // otherwise. Memo2 starts visible in both cases, so its final state comes from the game.
        p.vista.visible[C::pexplicacion] = p.vista.visible[C::lexplicacion] = !c.ejercicioactivo;
        p.vista.visible[C::Memo1] = c.ejercicioactivo;

        p.juego.entrarjuego();
        EXPECT_TRUE(p.estado.modojuego);
        EXPECT_EQ(p.vista.ajustes, 1);
        EXPECT_EQ(p.figuras.borrados, 1);
        for (C control : {C::pjuego, C::Label4}) EXPECT_TRUE(p.vista.ve(control));
        for (C control : {C::Memo1, C::lexplicacion, C::pexplicacion}) EXPECT_FALSE(p.vista.ve(control));
        EXPECT_FALSE(p.juego.enmarcha());  // entering starts no game

        p.juego.Button1Click();
        p.azar.letraen(0, 'v');
        p.paso();
        p.juego.Button2Click();
        EXPECT_FALSE(p.juego.enmarcha());
        EXPECT_FALSE(p.vista.reloj);
        EXPECT_TRUE(p.vista.ve(C::Label3));  // left showing for the next visit
        EXPECT_FALSE(p.juego.columna(0).letravisible);
        EXPECT_FALSE(p.estado.modojuego);
        EXPECT_FALSE(p.vista.ve(C::pjuego));
        EXPECT_TRUE(p.vista.focoprincipal);
        EXPECT_EQ(p.vista.ve(C::Memo1), c.memo1);
        EXPECT_EQ(p.vista.ve(C::Memo2), c.memo2);  // hidden by "Nuevo Juego", shown only towards an exercise
        EXPECT_EQ(p.vista.ve(C::pexplicacion), c.explicacion);
        EXPECT_EQ(p.vista.ve(C::lexplicacion), c.explicacion);
    }
}

}  // namespace
