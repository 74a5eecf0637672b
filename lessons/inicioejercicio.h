#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/sessionstate.h"
#include "explain/puertosexplicacion.h"
#include "lessons/motorejercicio.h"

// Puts an exercise in place for the engine: a built-in lesson or a text file.
class InicioEjercicio : public ArranqueEjercicio {
  public:
    // ejercicioactivo belongs to the exercise window: true once an exercise has been started
    // since the explanation pages were last entered.
    InicioEjercicio(SessionState& estado, MotorEjercicio& motor, VistaEjercicio& vista, JuegoTeclas& juego,
                    bool& ejercicioactivo);

    // Starts the exercise of lesson n ("Iniciar" of the explanation pages).
    void iniciarejercicio(std::int32_t n) override;

    // Loads a text file as the exercise ("Repetir" of a text-file exercise calls it too).
    void cargartexto(const std::string& ruta);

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
};
