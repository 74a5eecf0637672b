#include "app/mandosprincipal.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/texto1252.h"

namespace {

struct CursoAnotado : CursoPrincipal {
    std::vector<std::int32_t> explicaciones;
    int focos = 0, dejados = 0;
    void mostrarexplicacion(std::int32_t leccion) override {
        EXPECT_EQ(dejados, int(explicaciones.size()) + 1) << "the exercise is left first";
        explicaciones.push_back(leccion);
    }
    void darfocoejercicio() override { ++focos; }
    void dejarejercicio() override { ++dejados; }
};

TEST(MandosPrincipal, leccionsiguienteyanterior) {
    struct Caso {
        const char* nombre;
        std::int32_t leccion;
        void (*mando)(SessionState&, CursoPrincipal&);
        std::int32_t despues;  // 0: nothing happens
    };
    const Caso casos[] = {
        {"next from 20", 20, leccionsiguiente, 0},          {"next from 19", 19, leccionsiguiente, 20},
        {"next before sign-in", 0, leccionsiguiente, 1},    {"previous from 1", 1, leccionanterior, 0},
        {"previous before sign-in", 0, leccionanterior, 0}, {"previous from 2", 2, leccionanterior, 1},
        {"next from 21", 21, leccionsiguiente, 0},
    };
    for (const Caso& c : casos) {
        SessionState estado;
        estado.leccion = c.leccion;
        estado.dificultad = 3;
        estado.modojuego = true;
        CursoAnotado curso;
        c.mando(estado, curso);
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

struct MenuAnotado : MenuPreferencias {
    std::int32_t marcada = 0;
    void marcardificultad(std::int32_t dificultad) override { marcada = dificultad; }
    void Desactivar2Click() override {}
    void Activar1Click() override {}
    void Desactivar1Click() override {}
    void marcarsiguientetecla(bool) override {}
};

struct PreferenciasAnotadas : DestinoPreferencias {
    std::vector<std::int32_t> guardadas;
    const SessionState* estado = nullptr;
    void guardarpreferencias() override { guardadas.push_back(estado->dificultad); }
};

TEST(MandosPrincipal, dificultadmarcadayguardada) {
    SessionState estado;
    MenuAnotado menu;
    PreferenciasAnotadas preferencias;
    preferencias.estado = &estado;
    for (std::int32_t d : {2, 3, 1}) {
        elegirdificultad(estado, menu, preferencias, d);
        EXPECT_EQ(estado.dificultad, d);
        EXPECT_EQ(menu.marcada, d);
    }
    EXPECT_EQ(preferencias.guardadas, (std::vector<std::int32_t>{2, 3, 1}));
}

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
    conmutarvista(c, VistaConmutable::dedos);
    EXPECT_FALSE(c.visible);
    EXPECT_FALSE(c.marca);
    conmutarvista(c, VistaConmutable::dedos);
    EXPECT_TRUE(c.visible);
    EXPECT_TRUE(c.marca);
    EXPECT_EQ(c.focos, 2);
}

TEST(MandosPrincipal, pistasdelosbotonesdevista) {
    EXPECT_EQ(pistavista(VistaConmutable::teclado, true), a1252("Oculta el teclado virtual"));
    EXPECT_EQ(pistavista(VistaConmutable::dedos, false), a1252("Muestra la posición de los dedos"));
    EXPECT_EQ(pistavista(VistaConmutable::dedos, false).size(), 32u);  // ó is one byte
    EXPECT_EQ(pistavista(VistaConmutable::estadisticas, true), "Oculta las estadisticas");
}

}  // namespace
