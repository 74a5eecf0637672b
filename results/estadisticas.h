#pragma once

#include <cstdint>
#include <string>

#include "game/puertosjuego.h"
#include "lessons/puertosmotor.h"
#include "sesion/sessionstate.h"

// The eight figures of the live statistics window: the learner's (upper block) and the exercise's.
enum class Figura {
    egaciertos,
    egerrores,
    egpuntuacion,
    egpulsaciones,
    eaaciertos,
    eaerrores,
    eapulsaciones,
    eapuntuacion,
};

// The statistics window's value labels.
class VistaEstadisticas {
  public:
    virtual ~VistaEstadisticas() = default;
    virtual void ponertexto(Figura figura, const std::string& texto) = 0;
    virtual void ponercolor(Figura figura, Color color) = 0;
};

// The score of an exercise: hits over (errors x difficulty + hits), times 10. Without a hit, or
// with a divisor of 0 (only a difficulty edited below 0 can make one), the score stays as it was.
float calcularpuntuacion(std::int32_t aciertos, std::int32_t errores, std::int32_t dificultad, float actual);

// Colour of a shown score: below "5" in the error colour, except "10"; compared as byte strings.
Color colorpuntuacion(const std::string& texto, Color colorbien, Color colormal);

// The live statistics: the score after every keystroke, keystrokes per second once a second.
class Estadisticas : public Refresco, public FigurasActuales {
  public:
    Estadisticas(SessionState& estado, VistaEstadisticas& vista);

    // Recomputes the score and shows every figure.
    void actualizarestadisticas() override;

    // The one-second tick of Timer1. While the game runs it does nothing.
    void Timer1Timer();

    // The exercise's four figures show "-" in black (a game has started).
    void borraractuales() override;

  private:
    SessionState& estado_;
    VistaEstadisticas& vista_;
};
