#include "lessons/inicioejercicio.h"

#include <gtest/gtest.h>

#include "banco.h"
#include "lessons/catalogo.h"
#include "tests/comun/carpetatemporal.h"

namespace {

// An exercise half typed, with the learner's totals, a running clock, a game on and the
// learner's own size and colour for the next text.
void amediohacer(Banco& b) {
    b.inicio.iniciarejercicio(1);
    b.teclear("asxf");
    b.estado.segundos = 9;
    b.estado.pulsaciones = 2.0f;
    b.estado.tamano = 14;
    b.estado.colorfuente = rgb(10, 20, 30);
    b.estado.modojuego = true;
    b.ejercicioactivo = false;
}

void compruebareinicio(const Banco& b, const std::string& texto) {
    EXPECT_EQ(b.vista.texto, texto);
    EXPECT_EQ(b.vista.tamano, 14);
    EXPECT_EQ(b.vista.colorsiguiente, rgb(10, 20, 30));
    EXPECT_GE(b.vista.cursoresalprincipio, 1);
    EXPECT_EQ(b.motor.posicion(), 1);
    EXPECT_EQ(b.estado.aciertos, 0);
    EXPECT_EQ(b.estado.errores, 0);
    EXPECT_EQ(b.estado.segundos, 0);
    EXPECT_EQ(b.estado.pulsaciones, 0.0f);
    EXPECT_EQ(b.estado.puntuacion, 0.0f);
    EXPECT_EQ(b.estado.gaciertos, 3);  // the learner's totals are kept
    EXPECT_EQ(b.estado.gerrores, 1);
    EXPECT_TRUE(b.reloj.enmarcha);  // starting an exercise does not stop a running clock
    EXPECT_TRUE(b.ejercicioactivo);
}

TEST(InicioEjercicio, unaleccionreiniciaelejercicioysaledeljuego) {
    Banco b;
    amediohacer(b);
    b.estado.ficherocargado = true;

    b.inicio.iniciarejercicio(2);
    compruebareinicio(b, textoleccion(2));
    EXPECT_FALSE(b.estado.ficherocargado);
    EXPECT_FALSE(b.estado.modojuego);
    EXPECT_EQ(b.juego.fines, 1);

    b.teclear('\xF1');  // ñ: judged against lesson 2 now
    EXPECT_EQ(b.estado.aciertos, 1);
}

TEST(InicioEjercicio, unficherodesdeeldialogo) {
    Banco b;
    amediohacer(b);
    CarpetaTemporal carpeta;
    const std::string ruta = carpeta.escribir("texto.txt", "uno\r\ndos\r\n");

    b.inicio.cargarfichero(ruta);
    compruebareinicio(b, "uno dos ");
    EXPECT_TRUE(b.estado.ficherocargado);
    EXPECT_FALSE(b.estado.modojuego);
    EXPECT_EQ(b.juego.fines, 1);
}

// A weak-key drill starts as a file does; "Repetir" gives the same drill, and a file chosen later
// is read as before.
TEST(InicioEjercicio, unapracticaserepitehastaotrofichero) {
    Banco b;
    amediohacer(b);
    b.inicio.iniciarpractica("rata tarro");
    compruebareinicio(b, "rata tarro");
    EXPECT_TRUE(b.estado.ficherocargado);
    EXPECT_FALSE(b.estado.modojuego);

    CarpetaTemporal carpeta;
    const std::string ruta = carpeta.escribir("texto.txt", "uno\n");
    b.teclear("rat");
    b.inicio.repetirtexto(ruta);
    EXPECT_EQ(b.vista.texto, "rata tarro");
    EXPECT_EQ(b.motor.posicion(), 1);

    b.inicio.cargarfichero(ruta);
    b.inicio.repetirtexto(ruta);
    EXPECT_EQ(b.vista.texto, "uno ");
    b.inicio.iniciarpractica("rata");
    b.inicio.iniciarejercicio(2);
    EXPECT_FALSE(b.estado.ficherocargado);
}

TEST(InicioEjercicio, undialogocanceladonocambiaelejercicio) {
    Banco b;
    amediohacer(b);
    b.inicio.cargarfichero(std::nullopt);
    EXPECT_EQ(b.vista.texto, textoleccion(1));
    EXPECT_EQ(b.motor.posicion(), 5);
    EXPECT_EQ(b.estado.aciertos, 3);
    EXPECT_EQ(b.estado.segundos, 9);
    EXPECT_FALSE(b.estado.ficherocargado);
    EXPECT_FALSE(b.estado.modojuego);  // the game gives the keyboard back either way
    EXPECT_EQ(b.juego.fines, 1);
}

}  // namespace
