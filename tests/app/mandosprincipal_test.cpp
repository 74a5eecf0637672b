/*
 * Runs the main window's commands against doubles that write down what they are asked: lesson
 * stepping, the weak-key drill, the difficulty choice and the views that can be shown or hidden.
 * Each test calls a free function with a double and, where the command needs it, a SessionState,
 * then compares the recorded calls with the state left behind. The table tests build a fresh state
 * and double for each case, so no count carries over.
 */
#include "app/mandosprincipal.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "lessons/practicadebil.h"
#include "texto/texto1252.h"

namespace {

// Records what a command asks of the course. dejados and explicaciones are read together in
// mostrarexplicacion, so the order of the calls is tested as well as their number.
struct CursoAnotado : CursoPrincipal {
    std::vector<std::int32_t> explicaciones;
    int focos = 0, dejados = 0;
    void mostrarexplicacion(std::int32_t leccion) override {
        // The lesson is not yet in the list here, so the first explanation needs dejados at 1
        // against 0 + 1. Showing the text before leaving the exercise, or leaving it twice, fails.
        EXPECT_EQ(dejados, int(explicaciones.size()) + 1) << "the exercise is left first";
        explicaciones.push_back(leccion);
    }
    void darfocoejercicio() override { ++focos; }
    void dejarejercicio() override { ++dejados; }
    std::vector<std::string> practicas, ofrecidos;
    // The learner's answer to the offer of lessons: true takes them, false closes the message.
    bool tomalecciones = false;
    void iniciarpractica(std::string texto) override { practicas.push_back(std::move(texto)); }
    bool ofrecerlecciones(const std::string& mensaje) override {
        ofrecidos.push_back(mensaje);
        return tomalecciones;
    }
};

TEST(MandosPrincipal, leccionsiguienteyanterior) {
    struct Caso {
        const char* nombre;
        std::int32_t leccion;
        void (*mando)(SessionState&, CursoPrincipal&);
        std::int32_t despues;  // 0: nothing happens
    };
    // Next stops at 20 and previous at 1. From 0, next goes to 1 but previous stays put. The case
    // at 21 catches a limit written as "not equal to 20", which would let 21 run on to 22.
    const Caso casos[] = {
        {"next from 20", 20, leccionsiguiente, 0},          {"next from 19", 19, leccionsiguiente, 20},
        {"next before sign-in", 0, leccionsiguiente, 1},    {"previous from 1", 1, leccionanterior, 0},
        {"previous before sign-in", 0, leccionanterior, 0}, {"previous from 2", 2, leccionanterior, 1},
        {"next from 21", 21, leccionsiguiente, 0},
    };
    for (const Caso& c : casos) {
        SessionState estado;
        estado.leccion = c.leccion;
        // Set so that the last two checks can tell that stepping left both alone.
        estado.dificultad = 3;
        estado.modojuego = true;
        CursoAnotado curso;
        c.mando(estado, curso);
        // 0 is free to mean "nothing happens" because no case expects a command to land on lesson
        // 0.
        if (c.despues == 0) {
            EXPECT_EQ(estado.leccion, c.leccion) << c.nombre;
            EXPECT_TRUE(curso.explicaciones.empty()) << c.nombre;
            EXPECT_EQ(curso.focos, 0) << c.nombre;
            EXPECT_EQ(curso.dejados, 0) << c.nombre;
        } else {
            EXPECT_EQ(estado.leccion, c.despues) << c.nombre;
            EXPECT_EQ(curso.explicaciones, std::vector<std::int32_t>{c.despues}) << c.nombre;
            EXPECT_EQ(curso.focos, 1) << c.nombre;
        }
        EXPECT_EQ(estado.dificultad, 3) << c.nombre;
        EXPECT_TRUE(estado.modojuego) << c.nombre;  // lesson commands do not leave the game
    }
}

// Enough figures give a drill; too few give the plain message, and the current lesson only when
// the learner takes it.
TEST(MandosPrincipal, practicadeteclasdebiles) {
    // The figures for each key are the same in both counts; five keys against one is all that
    // separates enough from too few.
    CuentaTeclas bastantes, pocas;
    for (char k : std::string("rteon")) bastantes.sumar(static_cast<unsigned char>(k), 50, 10);
    pocas.sumar('r', 50, 10);
    struct Caso {
        const char* nombre;
        // Held by reference, so the counts must outlive the table, as the two locals above do.
        const CuentaTeclas& cifras;
        bool tomalecciones;
        std::size_t practicas, ofrecidos;
        std::vector<std::int32_t> explicaciones;
    };
    const Caso casos[] = {
        {"a drill", bastantes, true, 1, 0, {}},
        {"too few, lessons taken", pocas, true, 0, 1, {7}},
        {"too few, closed", pocas, false, 0, 1, {}},
    };
    for (const Caso& c : casos) {
        SessionState estado;
        estado.leccion = 7;
        CursoAnotado curso;
        curso.tomalecciones = c.tomalecciones;
        // A fixed seed, and checks on the length alone, so the test does not depend on which drill
        // text is drawn.
        AzarSemilla azar(15);
        practicarteclasdebiles(estado, curso, c.cifras, azar);
        // Stops the test on a wrong count, since the checks below index element 0.
        ASSERT_EQ(curso.practicas.size(), c.practicas) << c.nombre;
        if (c.practicas) {
            EXPECT_GE(curso.practicas[0].size(), largominimo) << c.nombre;
            EXPECT_LE(curso.practicas[0].size(), largomaximo) << c.nombre;
        }
        ASSERT_EQ(curso.ofrecidos.size(), c.ofrecidos) << c.nombre;
        if (c.ofrecidos) {
            EXPECT_EQ(curso.ofrecidos[0], textopocosdatos()) << c.nombre;
        }
        // Only the learner who takes the offer sees an explanation, and it is that of lesson 7,
        // the one already in the state. In the first case tomalecciones is true too, yet nothing
        // is shown because a drill came out.
        EXPECT_EQ(curso.explicaciones, c.explicaciones) << c.nombre;
        EXPECT_EQ(estado.leccion, 7) << c.nombre;
    }
}

struct MenuAnotado : MenuPreferencias {
    std::int32_t marcada = 0;
    void marcardificultad(std::int32_t dificultad) override { marcada = dificultad; }
    void Desactivar2Click() override {}
    void Activar1Click() override {}
    void Desactivar1Click() override {}
    void marcaropcion(Opcion, bool) override {}
};

struct PreferenciasAnotadas : DestinoPreferencias {
    std::vector<std::int32_t> guardadas;
    const SessionState* estado = nullptr;
    // Reads the state at the moment of the call, so saving before the new difficulty is set would
    // record the old one. The estado pointer must be set first.
    void guardarpreferencias() override { guardadas.push_back(estado->dificultad); }
};

TEST(MandosPrincipal, dificultadmarcadayguardada) {
    SessionState estado;
    MenuAnotado menu;
    PreferenciasAnotadas preferencias;
    preferencias.estado = &estado;
    // Each value differs from the one before, so a save made too early would leave the list one
    // step behind.
    for (std::int32_t d : {2, 3, 1}) {
        elegirdificultad(estado, menu, preferencias, d);
        EXPECT_EQ(estado.dificultad, d);
        EXPECT_EQ(menu.marcada, d);
    }
    EXPECT_EQ(preferencias.guardadas, (std::vector<std::int32_t>{2, 3, 1}));
}

// Keeps one mark and one visibility whichever view is named, so it suits a test that works on a
// single view.
struct ConmutadorAnotado : Conmutador {
    bool marca = true, visible = true;
    int focos = 0;
    bool marcada(VistaConmutable) const override { return marca; }
    void marcar(VistaConmutable, bool m) override { marca = m; }
    void mostrarventana(VistaConmutable, bool v) override { visible = v; }
    void darfocoejercicio() override { ++focos; }
};

TEST(MandosPrincipal, lacasilladecideynolavisibilidad) {
    ConmutadorAnotado c;
    c.visible = false;  // out of step: the mark still decides
    // The mark starts true, so the first call clears it and hides the window. A toggle that read
    // the window instead would turn false into true and show it.
    conmutarvista(c, VistaConmutable::dedos);
    EXPECT_FALSE(c.visible);
    EXPECT_FALSE(c.marca);
    conmutarvista(c, VistaConmutable::dedos);
    EXPECT_TRUE(c.visible);
    EXPECT_TRUE(c.marca);
    EXPECT_EQ(c.focos, 2);
}

// A window's close box hides that window and clears its item, whatever the mark said, and leaves
// the other two and the keyboard alone.
TEST(MandosPrincipal, lacajadecierreocultayquitalacasilla) {
    // Keeps a mark and a visibility for each view, so a change to a view that was not closed shows
    // up.
    struct Vistas : VistasConmutables {
        std::map<VistaConmutable, bool> marcas, visibles;
        bool marcada(VistaConmutable v) const override { return marcas.at(v); }
        void marcar(VistaConmutable v, bool m) override { marcas[v] = m; }
        void mostrarventana(VistaConmutable v, bool visible) override { visibles[v] = visible; }
    };
    using enum VistaConmutable;
    for (const VistaConmutable cerrada : {teclado, estadisticas, dedos}) {
        // With the mark already false, closing must still end in false; a plain toggle would pass
        // for true and fail here.
        for (const bool marca : {true, false}) {
            Vistas v;
            v.marcas = {{teclado, marca}, {estadisticas, marca}, {dedos, marca}};
            v.visibles = v.marcas;
            cerrarvista(v, cerrada);
            for (const VistaConmutable otra : {teclado, estadisticas, dedos}) {
                EXPECT_EQ(v.marcas[otra], otra == cerrada ? false : marca) << int(cerrada) << marca;
                EXPECT_EQ(v.visibles[otra], otra == cerrada ? false : marca) << int(cerrada) << marca;
            }
        }
    }
}

TEST(MandosPrincipal, pistasdelosbotonesdevista) {
    // The hint names what a click will do, so a view that is showing gets "Oculta" and a hidden
    // one "Muestra".
    EXPECT_EQ(pistavista(VistaConmutable::teclado, true), a1252("Oculta el teclado virtual"));
    EXPECT_EQ(pistavista(VistaConmutable::dedos, false), a1252("Muestra la posición de los dedos"));
    EXPECT_EQ(pistavista(VistaConmutable::dedos, false).size(), 32u);  // ó is one byte
    // This text has no accents, so its bytes are the same in both encodings and it needs no a1252.
    EXPECT_EQ(pistavista(VistaConmutable::estadisticas, true), "Oculta las estadisticas");
}

}  // namespace
