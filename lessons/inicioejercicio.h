#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "explain/puertosexplicacion.h"
#include "lessons/motorejercicio.h"
#include "sesion/sessionstate.h"

// Puts an exercise in place for the engine: a built-in lesson or a text file.
class InicioEjercicio : public ArranqueEjercicio {
  public:
    // ejercicioactivo belongs to the session: true once an exercise has been started
    // since the explanation pages were last entered.
    InicioEjercicio(SessionState& estado, MotorEjercicio& motor, VistaEjercicio& vista, JuegoTeclas& juego,
                    bool& ejercicioactivo);

    // Starts the exercise of lesson n ("Iniciar" of the explanation pages).
    void iniciarejercicio(std::int32_t n) override;

    // Loads a text file as the exercise.
    void cargartexto(const std::string& ruta);

    // A drill built from the learner's weak keys (Windows-1252), started as a text file is: it
    // keeps no lesson result, and "Repetir" gives the same drill again.
    void iniciarpractica(std::string texto);

    // "Repetir" of an exercise that is not a lesson: the drill again, or the file read again.
    void repetirtexto(const std::string& ruta);

    // What follows the open-file dialog: the chosen file, or nothing when it was cancelled.
    // Either way the game gives the keyboard back; the window then shows the exercise view.
    void cargarfichero(const std::optional<std::string>& elegido);

  private:
    void ponerenvista(const std::string& texto);

    SessionState& estado_;
    MotorEjercicio& motor_;
    VistaEjercicio& vista_;
    JuegoTeclas& juego_;
    bool& ejercicioactivo_;
    std::optional<std::string> practica_;  // the drill under way, if the exercise is one
};
