/*
 * Carries out the commands for lessons, difficulty and the three views, changing the session state
 * and driving the windows through interfaces. The lesson commands all change lesson through
 * elegirleccion, and both view commands go through ponervista, which keeps a window and its menu
 * item in step.
 */
#include "app/mandosprincipal.h"

#include "lessons/catalogo.h"
#include "lessons/practicadebil.h"
#include "texto/texto1252.h"

void elegirleccion(SessionState& estado, CursoPrincipal& curso, std::int32_t n) {
    // The exercise is left while estado.leccion still holds the old number. n is not checked here;
    // the next and previous commands keep it within 1 and numlecciones.
    curso.dejarejercicio();
    estado.leccion = n;
    curso.mostrarexplicacion(estado.leccion);
    curso.darfocoejercicio();
}

void leccionsiguiente(SessionState& estado, CursoPrincipal& curso) {
    // At the last lesson the command does nothing at all, so the exercise under way is not left.
    if (estado.leccion >= numlecciones) return;
    elegirleccion(estado, curso, estado.leccion + 1);
}

void leccionanterior(SessionState& estado, CursoPrincipal& curso) {
    if (estado.leccion <= 1) return;
    elegirleccion(estado, curso, estado.leccion - 1);
}

void practicarteclasdebiles(SessionState& estado, CursoPrincipal& curso, const CuentaTeclas& cifras,
                            Azar& azar) {
    if (auto texto = practicapara(cifras, azar)) {
        curso.iniciarpractica(std::move(*texto));
        return;
    }
    // The lesson number stays the same, but going through elegirleccion leaves the exercise and
    // shows the explanation again.
    if (curso.ofrecerlecciones(textopocosdatos())) elegirleccion(estado, curso, estado.leccion);
}

void elegirdificultad(SessionState& estado, MenuPreferencias& menu, DestinoPreferencias& preferencias,
                      std::int32_t dificultad) {
    estado.dificultad = dificultad;
    menu.marcardificultad(dificultad);
    preferencias.guardarpreferencias();
}

namespace {

void ponervista(VistasConmutables& vistas, VistaConmutable vista, bool visible) {
    vistas.mostrarventana(vista, visible);
    vistas.marcar(vista, visible);
}

}  // namespace

void conmutarvista(Conmutador& conmutador, VistaConmutable vista) {
    ponervista(conmutador, vista, !conmutador.marcada(vista));
    conmutador.darfocoejercicio();
}

void cerrarvista(VistasConmutables& vistas, VistaConmutable vista) {
    ponervista(vistas, vista, false);
}

const std::string& pistavista(VistaConmutable vista, bool visible) {
    static const std::string pistas[3][2] = {
        {a1252("Muestra el teclado virtual"), a1252("Oculta el teclado virtual")},
        {a1252("Muestra las estadisticas"), a1252("Oculta las estadisticas")},
        {a1252("Muestra la posición de los dedos"), a1252("Oculta la posición de los dedos")},
    };
    // The enum's order picks the row: estadisticas visible reads pistas[1][1], the text that
    // offers to hide it. A new view needs its row at the same position.
    return pistas[static_cast<int>(vista)][visible ? 1 : 0];
}
