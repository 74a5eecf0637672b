/*
 * Checks the end-of-lesson window: the figures and verdict it shows, how it folds the exercise
 * into the learner's running averages, and where its two buttons lead. A test calls terminar to
 * set the session's figures and open and paint the window, then presses a button. A recording view
 * and a recording course stand in for the interface, while the profile goes to a real store that
 * the tests read back or damage.
 */
#include "results/finleccion.h"

#include <gtest/gtest.h>

#include <map>

#include "profile/entornoperfil.h"
#include "profile/rutas.h"
#include "texto/texto1252.h"

namespace {

class VistaPrueba : public VistaFinal {
  public:
    void mostrarventana() override { visible = true; }
    void ocultarventana() override { visible = false; }
    void ponertexto(EtiquetaFinal etiqueta, const std::string& texto) override { textos[etiqueta] = texto; }
    void ponerveredicto(const std::string& linea) override { veredicto = linea; }
    void habilitarsiguiente(bool habilitado) override { siguiente = habilitado; }

    bool visible = false, siguiente = false;
    std::map<EtiquetaFinal, std::string> textos;
    std::string veredicto;
};

// Appends the calls to one string, so a comparison checks which page was opened, with what
// argument, and that nothing else was.
class CursoPrueba : public CursoFinal {
  public:
    void mostrarexplicacion(std::int32_t leccion) override {
        hechos += "explicacion " + std::to_string(leccion) + ";";
    }
    std::string ficheroelegido() const override { return "/textos/quijote.txt"; }
    void cargartexto(const std::string& ruta) override { hechos += "cargar " + ruta + ";"; }
    std::string hechos;
};

// Ana signed in, at the end of an exercise.
struct EntornoFinal : EntornoPerfil {
    VistaPrueba vista;
    CursoPrueba curso;
    FinLeccion fin{estado, perfil, vista, curso};

    EntornoFinal() {
        perfil.crearperfil("ana", "clave");
        perfil.leerperfil("ana", "clave", menu);
    }

    // The figures must be in the session before the window is shown. Showing and then painting is
    // one exercise's end, and later calls to FormPaint alone stand for mere repaints.
    void terminar(std::int32_t aciertos, std::int32_t errores, float pulsaciones, float puntuacion) {
        estado.aciertos = aciertos;
        estado.errores = errores;
        estado.pulsaciones = pulsaciones;
        estado.puntuacion = puntuacion;
        fin.mostrar();
        fin.FormPaint();
    }
};

TEST(FinLeccion, cifrasyveredicto) {
    const std::string superada = a1252("Has superado la lección. Puedes pasar a la siguiente.");
    const std::string nosuperada = a1252("No has superado la lección. Deberas repetirla para continuar.");
    struct Caso {
        std::int32_t aciertos, errores;
        float pulsaciones, puntuacion;
        const char *textoaciertos, *textoerrores, *textopulsaciones, *textopuntuacion;
        bool aprobado;
    };
    // The verdict follows the stored score alone, with 5 as the pass mark: 49 hits and 1 error
    // still fail because the score given is 4.999. That score is shown cut to "4,99", so the text
    // never claims a pass that the verdict denies.
    const Caso casos[] = {
        {95, 5, 3.0f, 9.5f, "Aciertos : 95", "Errores : 5", "Pulsaciones/Segundo : 3", "Puntuacion : 9,5",
         true},
        {50, 50, 2.0f, 5.0f, "Aciertos : 50", "Errores : 50", "Pulsaciones/Segundo : 2", "Puntuacion : 5",
         true},
        {49, 1, 1.0f, 4.999f, "Aciertos : 49", "Errores : 1", "Pulsaciones/Segundo : 1", "Puntuacion : 4,99",
         false},
        {0, 12, 0.0f, 0.0f, "Aciertos : 0", "Errores : 12", "Pulsaciones/Segundo : 0", "Puntuacion : 0",
         false},
        {20, 10, 1.0f, 20.0f / 30.0f * 10.0f, "Aciertos : 20", "Errores : 10", "Pulsaciones/Segundo : 1",
         "Puntuacion : 6,66", true},
    };
    for (const auto& c : casos) {
        EntornoFinal e;
        e.estado.leccion = 7;
        e.terminar(c.aciertos, c.errores, c.pulsaciones, c.puntuacion);
        EXPECT_TRUE(e.vista.visible);
        EXPECT_EQ(e.vista.textos[EtiquetaFinal::Label2], "7");
        EXPECT_EQ(e.vista.textos[EtiquetaFinal::Label3], c.textoaciertos);
        EXPECT_EQ(e.vista.textos[EtiquetaFinal::Label4], c.textoerrores);
        EXPECT_EQ(e.vista.textos[EtiquetaFinal::Label5], c.textopulsaciones);
        EXPECT_EQ(e.vista.textos[EtiquetaFinal::Label6], c.textopuntuacion);
        EXPECT_EQ(e.vista.siguiente, c.aprobado) << c.textopuntuacion;
        EXPECT_EQ(e.vista.veredicto, c.aprobado ? superada : nosuperada) << c.textopuntuacion;
    }
}

// A running figure becomes the mean of its old value and the exercise's: (0 + 8) / 2 = 4, then (4
// + 2) / 2 = 3. Speed goes the same way, from 1.5 to 1.25. Folding again on a repaint would drag
// the averages towards the latest exercise.
TEST(FinLeccion, lascifrasacumuladassepleganunavezporejercicio) {
    EntornoFinal e;  // a new profile: running figures at 0
    e.terminar(80, 0, 3.0f, 8.0f);
    EXPECT_EQ(e.estado.gpuntuacion, 4.0f);
    EXPECT_EQ(e.estado.gpulsaciones, 1.5f);
    e.fin.FormPaint();  // uncovered or moved
    e.fin.FormPaint();
    EXPECT_EQ(e.estado.gpuntuacion, 4.0f);
    e.terminar(20, 80, 1.0f, 2.0f);  // a failed exercise counts too
    EXPECT_EQ(e.estado.gpuntuacion, 3.0f);
    EXPECT_EQ(e.estado.gpulsaciones, 1.25f);

    EntornoFinal nadie;  // nobody signed in: the exercise's figures replace them
    // Assigning a fresh state signs the learner out in place, so fin's reference to it stays
    // valid.
    nadie.estado = SessionState{};
    nadie.estado.gpuntuacion = 9.0f;
    nadie.terminar(80, 0, 3.0f, 8.0f);
    EXPECT_EQ(nadie.estado.gpuntuacion, 8.0f);
    EXPECT_EQ(nadie.estado.gpulsaciones, 3.0f);
}

TEST(FinLeccion, siguienteyrepetir) {
    using Boton = Resultado<Escritura> (FinLeccion::*)();
    const Boton siguiente = &FinLeccion::Button1Click, repetir = &FinLeccion::Button2Click;
    struct Caso {
        const char* nombre;
        Boton boton;
        bool fichero;
        std::int32_t leccion;
        std::string hechos;
        std::int32_t leccionluego, guardada;  // guardada 1: the profile's lesson is untouched
        Escritura escritura;
    };
    // Going on adds one to the lesson unless the exercise was a text file, in which case the
    // learner returns to the current lesson. After lesson 20 the number becomes 21. Repeating a
    // text file loads it again and stores nothing, so the profile keeps the lesson 1 it was
    // created with.
    const Caso casos[] = {
        {"next lesson", siguiente, false, 3, "explicacion 4;", 4, 4, Escritura::escrita},
        {"after the last lesson", siguiente, false, 20, "explicacion 21;", 21, 21, Escritura::escrita},
        {"next after a text file", siguiente, true, 3, "explicacion 3;", 3, 3, Escritura::escrita},
        {"repeat a lesson", repetir, false, 3, "explicacion 3;", 3, 3, Escritura::escrita},
        {"repeat a text file", repetir, true, 3, "cargar /textos/quijote.txt;", 3, 1, Escritura::ninguna},
    };
    for (const auto& c : casos) {
        EntornoFinal e;
        e.estado.leccion = c.leccion;
        e.estado.ficherocargado = c.fichero;
        e.terminar(90, 10, 2.0f, 9.0f);
        const auto r = (e.fin.*c.boton)();
        EXPECT_EQ(r.estado, c.escritura) << c.nombre;
        EXPECT_EQ(r.mensaje, "") << c.nombre;
        EXPECT_FALSE(e.vista.visible) << c.nombre;
        // The whole string is compared, so a second page opened by mistake would fail here too.
        EXPECT_EQ(e.curso.hechos, c.hechos) << c.nombre;
        EXPECT_EQ(e.estado.leccion, c.leccionluego) << c.nombre;

        ProfileStore::Transaccion t(e.almacen, ProfileStore::Transaccion::lectura);
        // ASSERT stops the test if the key cannot be opened, since the reads below depend on it.
        ASSERT_TRUE(e.almacen.OpenKey(rutausuario("ana"), false));
        EXPECT_EQ(e.almacen.ReadInteger("leccion"), c.guardada) << c.nombre;
        // 4.5 is the new profile's 0 averaged with this exercise's 9, which shows that the running
        // score is saved along with the lesson.
        EXPECT_EQ(e.almacen.ReadFloat("puntuacion"), c.guardada == 1 ? 0.0 : 4.5) << c.nombre;
    }
}

// The learner goes on to the next page even when the progress cannot be stored; the window is
// told, with the store's message naming the file, so it can say so.
TEST(FinLeccion, elprogresoquenoseguardasedice) {
    for (const bool siguiente : {true, false}) {
        EntornoFinal e;
        e.estado.leccion = 3;
        e.terminar(90, 10, 2.0f, 9.0f);
        // The trigger makes SQLite abort updates to stored values. It is added after terminar, so
        // the profile is created normally and the button's save is what fails.
        modificar(e.fichero,
                  "CREATE TRIGGER sinvalores BEFORE UPDATE ON valores BEGIN SELECT RAISE(ABORT, "
                  "'no'); END");
        const auto r = siguiente ? e.fin.Button1Click() : e.fin.Button2Click();
        EXPECT_EQ(r.estado, Escritura::fallida) << siguiente;
        EXPECT_NE(r.mensaje.find(e.fichero), std::string::npos) << r.mensaje;
        // The course still moves on: the failure is reported in the result and does not hold back
        // the page or keep the window open.
        EXPECT_EQ(e.curso.hechos, siguiente ? "explicacion 4;" : "explicacion 3;");
        EXPECT_FALSE(e.vista.visible);
    }
}

}  // namespace
