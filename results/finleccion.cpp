/*
 * Shows the figures of a finished exercise and blends its score and speed into the learner's
 * running figures in the session state. mostrar arms the blend, and the next FormPaint does it
 * once and also decides whether the lesson is passed. One of the two buttons then hides the window
 * and leads on to the next lesson, the same one or the loaded text.
 */
#include "results/finleccion.h"

#include "results/cifras.h"
#include "texto/texto1252.h"

namespace {

constexpr float puntuacionaprobado = 5.0f;

// Each finished exercise weighs one half, everything before it the other half.
float media(float acumulada, float ejercicio) {
    // The order of exercises matters: from 6, a score of 8 gives 7, and then a 4 gives 5.5.
    return static_cast<float>((double(acumulada) + double(ejercicio)) * 0.5);
}

}  // namespace

FinLeccion::FinLeccion(SessionState& estado, PuertoPerfil& perfil, VistaFinal& vista, CursoFinal& curso)
    : estado_(estado), perfil_(perfil), vista_(vista), curso_(curso) {}

void FinLeccion::mostrar() {
    // Set before the window is shown, since showing it may paint at once and that paint must find
    // the flag.
    plegarpendiente_ = true;
    vista_.mostrarventana();
}

void FinLeccion::FormPaint() {
    vista_.ponertexto(EtiquetaFinal::Label3, "Aciertos : " + std::to_string(estado_.aciertos));
    vista_.ponertexto(EtiquetaFinal::Label4, "Errores : " + std::to_string(estado_.errores));
    vista_.ponertexto(EtiquetaFinal::Label5, "Pulsaciones/Segundo : " + textocifra(estado_.pulsaciones));
    vista_.ponertexto(EtiquetaFinal::Label6, "Puntuacion : " + textocifra(estado_.puntuacion));

    // Repaints come whenever the window is uncovered or moved; only the first one after an
    // exercise may fold it in.
    if (plegarpendiente_) {
        plegarpendiente_ = false;
        // At lesson 0 the exercise's figures replace the running ones instead of being averaged
        // with them.
        const bool hayusuario = estado_.leccion > 0;
        estado_.gpuntuacion =
            hayusuario ? media(estado_.gpuntuacion, estado_.puntuacion) : estado_.puntuacion;
        estado_.gpulsaciones =
            hayusuario ? media(estado_.gpulsaciones, estado_.pulsaciones) : estado_.pulsaciones;
    }

    vista_.ponertexto(EtiquetaFinal::Label2, std::to_string(estado_.leccion));
    // The full value is tested, not the cut text; 4.999 shows as "4,99" and does not pass.
    const bool aprobado = estado_.puntuacion >= puntuacionaprobado;
    vista_.habilitarsiguiente(aprobado);
    vista_.ponerveredicto(aprobado ? a1252("Has superado la lección. Puedes pasar a la siguiente.")
                                   : a1252("No has superado la lección. Deberas repetirla para continuar."));
}

Resultado<Escritura> FinLeccion::Button1Click() {
    // The number moves first, so the explanation is the next lesson's and the state already holds
    // it when progress is stored. With a loaded text it stays put.
    if (!estado_.ficherocargado) ++estado_.leccion;
    curso_.mostrarexplicacion(estado_.leccion);
    vista_.ocultarventana();
    return perfil_.guardarprogreso();
}

Resultado<Escritura> FinLeccion::Button2Click() {
    vista_.ocultarventana();
    if (estado_.ficherocargado) {
        curso_.cargartexto(curso_.ficheroelegido());
        return {Escritura::ninguna, {}};
    }
    curso_.mostrarexplicacion(estado_.leccion);
    return perfil_.guardarprogreso();
}
