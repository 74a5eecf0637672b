/*
 * Plays the game as plain numbers in five column records, advanced one step per timer tick. A step
 * may drop a new letter, then moves or resolves each column; a key only launches a shot, which
 * later steps carry up to its letter. Handlers change the records and then call mostrarcambios,
 * which sends the view the columns that differ from what it last painted. A new game starts the
 * clock, and a landing letter or leaving the panel stops it through finjuego.
 */
#include "game/juego.h"

#include <algorithm>
#include <string>

char letraazar(Azar& azar) {
    switch (azar.random(3)) {
        case 0:
            return static_cast<char>('0' + azar.random(10));
        case 1:
            return static_cast<char>('A' + azar.random(26));
        default:
            return static_cast<char>('a' + azar.random(26));
    }
}

Juego::Juego(SessionState& estado, VistaJuego& vista, FigurasActuales& figuras, Azar& azar,
             bool& ejercicioactivo, std::int32_t alto)
    : estado_(estado),
      vista_(vista),
      figuras_(figuras),
      azar_(azar),
      ejercicioactivo_(ejercicioactivo),
      alto_(alto) {}

void Juego::entrarjuego() {
    estado_.modojuego = true;
    vista_.ajustarpanel();
    vista_.mostrar(ControlJuego::Memo1, false);
    vista_.mostrar(ControlJuego::lexplicacion, false);
    vista_.mostrar(ControlJuego::pexplicacion, false);
    vista_.mostrar(ControlJuego::Label4, true);
    vista_.mostrar(ControlJuego::pjuego, true);
    figuras_.borraractuales();
}

void Juego::Button1Click() {
    // Letters on display keep their characters and fall again from the top.
    for (Columna& c : columnas_) {
        c.topdisparo = lineatanques;
        c.topletra = topsalidaletra;
    }
    mostrarcambios();
    vista_.mostrar(ControlJuego::Label3, false);
    vista_.mostrar(ControlJuego::Label4, false);
    ponerpuntuacion(0);
    vista_.mostrar(ControlJuego::Memo2, false);
    encenderreloj(true);
}

void Juego::Timer1Timer() {
    letranueva();
    // Read at each step, so moving the speed bar takes effect at once; the 1 keeps letters falling
    // at position 0.
    const std::int32_t caida = vista_.velocidad() + 1;
    // Contact is judged on the positions of the previous step; letter and shot move after it.
    for (Columna& c : columnas_) {
        const std::int32_t fondo = c.topletra + alto_;
        // With a height of 29, a letter lands once its top reaches 171: from 8, at 5 pixels a
        // step, 33 moves bring it to 173 and the next step ends the game.
        if (fondo >= lineatanques) {
            finjuego();
            return;
        }
        if (fondo < c.topdisparo) {
            if (c.letravisible) c.topletra += caida;
            if (c.disparovisible) {
                if (c.topdisparo > topesuperior)
                    c.topdisparo -= subidadisparo;
                else
                    c.disparovisible = false;
            }
        } else {
            c.letravisible = false;
            c.disparovisible = false;
            // Back on the tank line the shot lies below the letter's last bottom edge; left
            // higher, the hidden column would score again at every step.
            c.topdisparo = lineatanques;
            ponerpuntuacion(puntuacion_ + 1);
        }
    }
    mostrarcambios();
}

void Juego::Button2Click() {
    finjuego();
    if (ejercicioactivo_) {
        vista_.mostrar(ControlJuego::Memo2, true);
        vista_.mostrar(ControlJuego::Memo1, true);
        vista_.mostrar(ControlJuego::lexplicacion, false);
        vista_.mostrar(ControlJuego::pexplicacion, false);
    } else {
        vista_.mostrar(ControlJuego::lexplicacion, true);
        vista_.mostrar(ControlJuego::pexplicacion, true);
    }
    estado_.modojuego = false;
    vista_.mostrar(ControlJuego::pjuego, false);
    vista_.darfocoprincipal();
}

void Juego::teclajuego(char ch) {
    const auto columna = std::find_if(columnas_.begin(), columnas_.end(), [ch](const Columna& c) {
        // A column whose shot is already rising is passed over, so with the same letter in two
        // columns a second press fires the other.
        return c.letravisible && c.caracter == ch && !c.disparovisible;
    });
    if (columna == columnas_.end()) return;
    disparar(*columna);
    mostrarcambios();
}

void Juego::finjuego() {
    for (Columna& c : columnas_) {
        c.letravisible = false;
        c.disparovisible = false;
    }
    mostrarcambios();
    vista_.mostrar(ControlJuego::Label3, true);
    encenderreloj(false);
}

// At most one new letter a step, in a column chosen uniformly among those without one.
void Juego::letranueva() {
    if (azar_.random(2) == 0) return;
    const auto oculta = [](const Columna& c) { return !c.letravisible; };
    // Draws again until a free column comes up; the any_of test stops this from looping forever
    // when all five hold a letter.
    while (std::any_of(columnas_.begin(), columnas_.end(), oculta)) {
        Columna& c = columnas_[static_cast<std::size_t>(azar_.random(numcolumnas))];
        if (!oculta(c)) continue;
        c.caracter = letraazar(azar_);
        c.topletra = topsalidaletra;
        c.letravisible = true;
        return;
    }
}

void Juego::disparar(Columna& columna) {
    columna.topdisparo = lineatanques;
    columna.disparovisible = true;
}

void Juego::ponerpuntuacion(std::int32_t puntos) {
    puntuacion_ = puntos;
    vista_.ponerpuntuacion(std::to_string(puntuacion_));
}

void Juego::encenderreloj(bool encendido) {
    reloj_ = encendido;
    vista_.encenderreloj(encendido);
}

void Juego::mostrarcambios() {
    for (std::size_t i = 0; i < columnas_.size(); ++i) {
        // Both arrays start equal, so the view must start out showing Columna's defaults.
        if (columnas_[i] == pintadas_[i]) continue;
        vista_.pintarcolumna(static_cast<std::int32_t>(i), columnas_[i]);
        pintadas_[i] = columnas_[i];
    }
}
