/*
 * Checks the two marks a lesson can carry: passed, and the one to go on with. The first test gives
 * marcaslecciones its scores and current lesson directly, and the others let leermarcaslecciones
 * read them from a profile written through the usual saves. vistas turns the marks into a short
 * text, so one comparison also proves that no other lesson is marked.
 */
#include "results/marcaslecciones.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "profile/entornoperfil.h"
#include "profile/rutas.h"

namespace {

// The marks of the lessons named, as "n:ar" (a passed, r go on with); the others carry none.
std::string vistas(const MarcasLecciones& marcas) {
    std::string texto;
    for (std::size_t i = 0; i < marcas.size(); ++i) {
        // Lessons equal to a default mark are left out, and i + 1 turns the array position into
        // the lesson number.
        if (marcas[i] == MarcaLeccion{}) continue;
        texto += (texto.empty() ? "" : " ") + std::to_string(i + 1) + ":" + (marcas[i].aprobada ? "a" : "") +
                 (marcas[i].reanudar ? "r" : "");
    }
    return texto;
}

TEST(MarcasLecciones, aprobadasyleccionaseguir) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        const char* nombre;
        std::map<std::int32_t, double> puntuaciones;
        std::int32_t leccion;
        std::string marcas;
    };
    // A score passes from 5 up, and NaN fails because comparisons with it are false. Current
    // lessons 0, 21 and -3 match no lesson and leave no "r", while the passed marks stay.
    const Caso casos[] = {
        {"a new learner", {}, 0, ""},
        {"lesson 1 under way", {}, 1, "1:r"},
        {"exactly 5 passes, just under does not",
         {{1, 5.0}, {2, double(4.99f)}, {3, 10.0}},
         2,
         "1:a 2:r 3:a"},
        {"zero and a damaged score do not pass", {{1, 0.0}, {2, nan}, {3, -1.0}}, 3, "3:r"},
        {"the last lesson passed and gone on with", {{20, 6.5}}, 20, "20:ar"},
        {"past the last lesson: none to go on with", {{19, 7.0}, {20, 9.0}}, 21, "19:a 20:a"},
        {"a stored lesson out of range", {{4, 5.5}}, -3, "4:a"},
    };
    for (const Caso& c : casos) {
        std::array<std::optional<double>, numlecciones> puntuaciones;
        // Lessons absent from the map stay empty, which differs from a stored 0. The numbers must
        // run from 1 to numlecciones, as they index the array directly.
        for (const auto& [n, p] : c.puntuaciones) puntuaciones[std::size_t(n - 1)] = p;
        EXPECT_EQ(vistas(marcaslecciones(puntuaciones, c.leccion)), c.marcas) << c.nombre;
    }
}

// Ana's lessons as the lesson ends store them, and her lesson to go on with as "Siguiente" stores it.
struct EntornoMarcas : EntornoPerfil {
    EntornoMarcas() {
        perfil.crearperfil("ana", "clave");
        perfil.leerperfil("ana", "clave", menu);
    }
    // Stores the score as the lesson's latest result without moving the current lesson, which is
    // the job of seguircon.
    void terminar(std::int32_t n, float puntuacion) {
        estado.puntuacion = puntuacion;
        perfil.guardarresultado(n);
    }
    void seguircon(std::int32_t n) {
        estado.leccion = n;
        perfil.guardarprogreso();
    }
};

TEST(MarcasLecciones, leidasdelperfil) {
    EntornoMarcas e;
    EXPECT_EQ(vistas(leermarcaslecciones(e.almacen, "ana")), "1:r") << "a new profile starts at lesson 1";
    e.terminar(1, 7.5f);
    e.seguircon(2);
    e.terminar(2, 4.5f);
    e.seguircon(2);
    EXPECT_EQ(vistas(leermarcaslecciones(e.almacen, "ana")), "1:a 2:r");
    // Passing does not move the learner on, so lesson 2 carries both marks until seguircon(3).
    e.terminar(2, 5.0f);
    EXPECT_EQ(vistas(leermarcaslecciones(e.almacen, "ANA")), "1:a 2:ar") << "names in any case";
    e.seguircon(3);
    EXPECT_EQ(vistas(leermarcaslecciones(e.almacen, "ana")), "1:a 2:a 3:r");
    // A later, worse result replaces the earlier 7.5, so lesson 1 loses its mark.
    e.terminar(1, 2.0f);
    EXPECT_EQ(vistas(leermarcaslecciones(e.almacen, "ana")), "2:a 3:r") << "the last result stands";

    EXPECT_EQ(vistas(leermarcaslecciones(e.almacen, "")), "") << "nobody signed in";
    EXPECT_EQ(vistas(leermarcaslecciones(e.almacen, "eva")), "") << "no such learner";
}

// A value of another type marks nothing and leaves the other marks as they are.
TEST(MarcasLecciones, unvalordanadonoquitalosdemas) {
    EntornoMarcas e;
    e.terminar(1, 8.0f);
    e.terminar(2, 9.0f);
    e.seguircon(3);
    {
        // The inner block ends the write transaction before the marks are read again, and
        // confirmar is what makes the change last.
        ProfileStore::Transaccion t(e.almacen, ProfileStore::Transaccion::escritura);
        e.almacen.OpenKey(rutaleccion("ana", 2), false);
        // As a number 9 would pass, so losing the mark shows that the text is not converted.
        e.almacen.WriteString("puntuacion", "9");
        e.almacen.CloseKey();
        t.confirmar();
    }
    EXPECT_EQ(vistas(leermarcaslecciones(e.almacen, "ana")), "1:a 3:r");
    {
        ProfileStore::Transaccion t(e.almacen, ProfileStore::Transaccion::escritura);
        e.almacen.OpenKey(rutausuario("ana"), false);
        // The same damage to the current lesson removes its "r" and leaves lesson 1 passed.
        e.almacen.WriteString("leccion", "3");
        e.almacen.CloseKey();
        t.confirmar();
    }
    EXPECT_EQ(vistas(leermarcaslecciones(e.almacen, "ana")), "1:a");
}

}  // namespace
