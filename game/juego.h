#pragma once

#include <array>
#include <cstdint>

#include "game/columna.h"
#include "game/puertosjuego.h"
#include "lessons/puertosmotor.h"
#include "sesion/azar.h"
#include "sesion/sessionstate.h"

// A falling character: a digit, a capital or a small letter, a third of the time each.
// Never ñ, an accented letter or a symbol.
char letraazar(Azar& azar);

// "Misiles Alfabéticos": characters fall in five columns towards the tanks; typing one fires its
// column's shot. The rules run on plain numbers and the window mirrors what they change.
class Juego : public JuegoTeclas {
  public:
    // ejercicioactivo belongs to the session: whether leaving returns to an exercise.
    Juego(SessionState& estado, VistaJuego& vista, FigurasActuales& figuras, Azar& azar,
          bool& ejercicioactivo, std::int32_t alto = altoletra);

    // The menu item "Misiles Alfabéticos": the panel takes the keyboard; no game starts yet.
    void entrarjuego();

    void Button1Click();  // "Nuevo Juego"
    void Timer1Timer();   // one step
    void Button2Click();  // "Volver a las lecciones"

    // A typed character fires the leftmost column whose falling letter is exactly ch and whose
    // shot rests. Nothing else happens to it: no penalty, no count.
    void teclajuego(char ch) override;

    // Letters and shots vanish where they are, "Game Over" shows, the score stays.
    void finjuego() override;

    const Columna& columna(std::int32_t i) const { return columnas_[static_cast<std::size_t>(i)]; }
    std::int32_t puntuacion() const { return puntuacion_; }
    bool enmarcha() const { return reloj_; }

  private:
    void letranueva();
    void disparar(Columna& columna);
    void ponerpuntuacion(std::int32_t puntos);
    void encenderreloj(bool encendido);
    void mostrarcambios();

    SessionState& estado_;
    VistaJuego& vista_;
    FigurasActuales& figuras_;
    Azar& azar_;
    bool& ejercicioactivo_;
    const std::int32_t alto_;
    std::array<Columna, numcolumnas> columnas_{};
    std::array<Columna, numcolumnas> pintadas_{};  // as the window shows them
    std::int32_t puntuacion_ = 0;
    bool reloj_ = false;
};
