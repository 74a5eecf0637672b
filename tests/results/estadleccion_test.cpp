/*
 * Checks the window that shows a lesson's stored figures, against a real profile store in a file
 * and a view that records its texts. mostrarleccion opens the window on a lesson, two buttons step
 * back and forward, and a third hides it. Lesson 0 stands for the learner's totals. The results
 * tell apart figures read, no figures stored and a failed read, and only the last carries a
 * message.
 */
#include "results/estadleccion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "profile/entornoperfil.h"
#include "profile/rutas.h"
#include "texto/texto1252.h"

namespace {

class VistaPrueba : public VistaEstadLeccion {
  public:
    void mostrarventana() override { visible = true; }
    void ocultarventana() override { visible = false; }
    void ponertexto(EtiquetaLeccion etiqueta, const std::string& texto) override { textos[etiqueta] = texto; }

    // The four figure lines, one after another.
    std::string cifras() {
        // Indexing the map adds an empty text for a label that was never written, so a missing
        // line shows as a gap between bars.
        return textos[EtiquetaLeccion::Label1] + "|" + textos[EtiquetaLeccion::Label2] + "|" +
               textos[EtiquetaLeccion::Label3] + "|" + textos[EtiquetaLeccion::Label4];
    }

    bool visible = false;
    std::map<EtiquetaLeccion, std::string> textos;
};

const std::string sindatos = "Aciertos : sin datos|Erroes : sin datos|Pulsaciones/Segundo : sin datos|" +
                             a1252("Puntuación : sin datos");

// Ana signed in, with lesson 2 finished at 7.1 and totals stored at the last lesson end.
struct EntornoEstadisticas : EntornoPerfil {
    VistaPrueba vista;
    EstadLeccion ventana{almacen, estado, vista};

    // The order matters: guardarresultado and guardarprogreso store what estado holds at that
    // moment, so the figures are set before the call that saves them.
    EntornoEstadisticas() {
        perfil.crearperfil("ana", "clave");
        perfil.leerperfil("ANA", "clave", menu);
        estado.aciertos = 71;
        estado.errores = 3;
        estado.pulsaciones = 2.0f;
        estado.puntuacion = 7.1f;
        perfil.guardarresultado(2);
        estado.gaciertos = 500;
        estado.gerrores = 40;
        estado.gpulsaciones = 1.5f;
        estado.gpuntuacion = 6.25f;
        perfil.guardarprogreso();
        // Lesson 0 must still show 500, which proves that the totals come from the store and not
        // from the running session.
        estado.gaciertos = 510;  // typed since, not stored
    }
};

TEST(EstadLeccion, loqueguardaelperfil) {
    struct Caso {
        std::int32_t n;
        CifrasLeccion leida;
        std::string cifras;
    };
    // Lesson 5 was never finished and 21 lies past the last lesson. Both count as having no data,
    // which is not an error, so the message stays empty.
    const Caso casos[] = {
        {2, CifrasLeccion::leidas,
         "Aciertos : 71|Errores : 3|Pulsaciones/Segundo : 2|" + a1252("Puntuación : 7,09")},
        {0, CifrasLeccion::leidas,
         "Aciertos : 500|Errores : 40|Pulsaciones/Segundo : 1,5|" + a1252("Puntuación : 6,25")},
        {5, CifrasLeccion::ninguna, sindatos},
        {21, CifrasLeccion::ninguna, sindatos},
    };
    for (const auto& c : casos) {
        EntornoEstadisticas e;
        const auto r = e.ventana.mostrarleccion(c.n);
        EXPECT_EQ(r.estado, c.leida) << c.n;
        EXPECT_EQ(r.mensaje, "") << c.n;
        EXPECT_TRUE(e.vista.visible);
        EXPECT_EQ(e.vista.textos[EtiquetaLeccion::Label5], std::to_string(c.n));
        EXPECT_EQ(e.vista.cifras(), c.cifras) << c.n;
        e.ventana.SpeedButton3Click();
        EXPECT_FALSE(e.vista.visible);
    }
}

// The buttons stop at 0 and at 20. From 21, where a learner who finished the course may stand,
// going back leads to 20 and going forward does nothing.
TEST(EstadLeccion, botonesdepaso) {
    using Boton = Resultado<CifrasLeccion> (EstadLeccion::*)();
    const Boton siguiente = &EstadLeccion::SpeedButton1Click, anterior = &EstadLeccion::SpeedButton2Click;
    struct Caso {
        std::int32_t desde;
        Boton boton;
        std::int32_t luego;
        CifrasLeccion leida;  // lessons 0 and 2 hold figures
    };
    const Caso casos[] = {
        {1, anterior, 0, CifrasLeccion::leidas},     {0, anterior, 0, CifrasLeccion::ninguna},
        {0, siguiente, 1, CifrasLeccion::ninguna},   {1, siguiente, 2, CifrasLeccion::leidas},
        {19, siguiente, 20, CifrasLeccion::ninguna}, {20, siguiente, 20, CifrasLeccion::ninguna},
        {21, siguiente, 21, CifrasLeccion::ninguna}, {21, anterior, 20, CifrasLeccion::ninguna},
    };
    for (const auto& c : casos) {
        EntornoEstadisticas e;
        e.ventana.mostrarleccion(c.desde);
        // Clearing the recorded texts lets an empty Label5 afterwards mean that the button wrote
        // nothing.
        e.vista.textos.clear();
        EXPECT_EQ((e.ventana.*c.boton)().estado, c.leida) << c.desde;
        EXPECT_EQ(e.ventana.leccionmostrada(), c.luego) << c.desde;
        // A button that does nothing leaves the window as it was.
        EXPECT_EQ(e.vista.textos[EtiquetaLeccion::Label5], c.luego == c.desde ? "" : std::to_string(c.luego))
            << c.desde;
    }
}

TEST(EstadLeccion, unaclavedeleccionincompleta) {
    EntornoEstadisticas e;
    // The names are cast to BLOB because SQLite never treats a text and a blob as equal, so plain
    // quoted names would delete no row.
    modificar(e.fichero,
              "DELETE FROM valores WHERE nombre = CAST('errores' AS BLOB) AND clave = "
              "(SELECT id FROM claves WHERE plegado = CAST('leccion2' AS BLOB))");
    // Lesson 3 has no figures, so the four lines start from a known "sin datos" before the step
    // back to the damaged lesson 2.
    e.ventana.mostrarleccion(3);
    const auto r = e.ventana.SpeedButton2Click();
    EXPECT_EQ(r.estado, CifrasLeccion::fallida);
    EXPECT_EQ(r.mensaje, "Failed to get data for 'errores'");
    // The lesson number changes before the figures are read, so it stands at 2 even though the
    // read fails.
    EXPECT_EQ(e.vista.textos[EtiquetaLeccion::Label5], "2");
    // The line read before the failure is new; the others keep what lesson 3 showed.
    EXPECT_EQ(e.vista.cifras(), "Aciertos : 71|Erroes : sin datos|Pulsaciones/Segundo : sin datos|" +
                                    a1252("Puntuación : sin datos"));
}

// With nobody signed in the session's lesson is 0, and the window answers "sin datos" without
// creating the store's file.
TEST(EstadLeccion, sinnadiedentro) {
    CarpetaTemporal carpeta;
    ProfileStore almacen(carpeta.fichero("perfiles.sqlite3"));
    SessionState estado;
    VistaPrueba vista;
    EstadLeccion ventana(almacen, estado, vista);
    EXPECT_EQ(ventana.mostrarleccion(estado.leccion).estado, CifrasLeccion::ninguna);
    EXPECT_EQ(vista.textos[EtiquetaLeccion::Label5], "0");
    EXPECT_EQ(vista.cifras(), sindatos);
    EXPECT_FALSE(std::filesystem::exists(almacen.ruta()));  // nothing was even opened
}

}  // namespace
