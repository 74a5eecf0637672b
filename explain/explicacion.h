#pragma once

#include <cstdint>

#include "explain/puertosexplicacion.h"
#include "lessons/puertosmotor.h"
#include "sesion/sessionstate.h"

// The paged explanation that opens every lesson, in the exercise window's explanation panel.
// Lesson 0 shows the title picture; a lesson outside 0..20 an empty panel with its buttons.
class Explicacion {
  public:
    // ejercicioactivo belongs to the session; starting an exercise sets it.
    Explicacion(SessionState& estado, PanelExplicacion& panel, ArranqueEjercicio& arranque,
                JuegoTeclas& juego, bool& ejercicioactivo);

    // Opens a lesson's explanation at its first page. A game in progress ends first.
    void mostrarexplicacion(std::int32_t leccion);

    // Shows the page as far as it exists and returns the page now on display. Beyond either
    // end the text and marks stay as they were and the result is the end passed.
    std::int32_t mostrarpagina(std::int32_t leccion, std::int32_t pagina);

    void limpiarexplicacion();

    void Button4Click();  // "-->"
    void Button5Click();  // "<--"
    void Button3Click();  // "Iniciar"

    // The page's buttons from the keyboard, while the pages are on display: the arrow and page keys
    // turn the pages and Enter is "Iniciar". True when the key was theirs; it goes no further.
    bool teclaabajo(std::uint16_t vk, std::uint8_t shift);
    bool teclapulsada(char key);

    std::int32_t pagina() const { return pagina_; }

  private:
    bool avista() const;

    SessionState& estado_;
    PanelExplicacion& panel_;
    ArranqueEjercicio& arranque_;
    JuegoTeclas& juego_;
    bool& ejercicioactivo_;
    std::int32_t pagina_ = 0;  // kept while the game panel is shown, so its return finds the same page
};
