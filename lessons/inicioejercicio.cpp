/*
 * Makes a text the current exercise, whether it comes from a lesson number, a file or a ready-made
 * drill. The ways in set the session flags and end in ponerenvista, which refills the view, hands
 * the text to the engine and zeroes the exercise's figures. A lesson or a newly chosen file clears
 * practica_, and repetirtexto decides by it.
 */
#include "lessons/inicioejercicio.h"

#include "lessons/catalogo.h"
#include "lessons/lectorfichero.h"

InicioEjercicio::InicioEjercicio(SessionState& estado, MotorEjercicio& motor, VistaEjercicio& vista,
                                 JuegoTeclas& juego, bool& ejercicioactivo)
    : estado_(estado), motor_(motor), vista_(vista), juego_(juego), ejercicioactivo_(ejercicioactivo) {}

void InicioEjercicio::iniciarejercicio(std::int32_t n) {
    dejarjuego(estado_, juego_);
    ejercicioactivo_ = true;
    estado_.ficherocargado = false;
    practica_.reset();
    ponerenvista(textoleccion(n));
}

void InicioEjercicio::cargartexto(const std::string& ruta) {
    ejercicioactivo_ = true;
    ponerenvista(leerfichero(ruta));
}

void InicioEjercicio::cargarfichero(const std::optional<std::string>& elegido) {
    // A cancelled dialog leaves the current exercise, its flags and any drill as they were.
    if (elegido) {
        estado_.ficherocargado = true;
        practica_.reset();
        cargartexto(*elegido);
    }
    dejarjuego(estado_, juego_);
}

void InicioEjercicio::iniciarpractica(std::string texto) {
    practica_ = std::move(texto);
    estado_.ficherocargado = true;
    ejercicioactivo_ = true;
    // The parameter has been moved from by now, so the stored drill is what gets shown.
    ponerenvista(*practica_);
    dejarjuego(estado_, juego_);
}

void InicioEjercicio::repetirtexto(const std::string& ruta) {
    if (practica_) {
        ejercicioactivo_ = true;
        ponerenvista(*practica_);
    } else {
        cargartexto(ruta);
    }
}

void InicioEjercicio::ponerenvista(const std::string& texto) {
    vista_.borrar();
    vista_.formatosiguiente(estado_.tamano, estado_.colorfuente);
    vista_.anadirparrafo(texto);
    vista_.cursoralprincipio();

    // The engine may have an unfinished exercise's key counts saved during this call, so the old
    // figures are cleared only after it.
    motor_.ponertexto(texto);
    // The learner's running totals stay; only the exercise's own figures start again.
    estado_.aciertos = 0;
    estado_.errores = 0;
    estado_.pulsaciones = 0.0f;
    estado_.puntuacion = 0.0f;
    estado_.segundos = 0;
}
