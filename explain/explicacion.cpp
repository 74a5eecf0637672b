/*
 * Runs a lesson's paged explanation: opening it, turning its pages and handing over to the
 * exercise. What is visible changes through panel_, while pagina_ keeps the position.
 * mostrarpagina does the drawing, and its result must be stored back in pagina_ because it limits
 * the requested page to those that exist. The buttons and keys read the lesson from
 * estado_.leccion, not from the argument given to mostrarexplicacion, so the two must agree.
 */
#include "explain/explicacion.h"

#include "explain/catalogo.h"
#include "lessons/catalogo.h"
#include "lessons/puertosmotor.h"
#include "texto/texto1252.h"

namespace {

// Virtual-key codes of the keys that turn the pages.
constexpr std::uint16_t vkreppag = 33, vkavpag = 34, vkizquierda = 37, vkderecha = 39;

// Follows every page but the last of its lesson.
const std::string& fraseavance() {
    // The leading space parts the phrase from the page's last sentence. It goes through a1252
    // because page texts are Windows-1252 and the two are joined byte for byte.
    static const std::string frase = a1252(" Pulsa el botón --> para avanzar página.");
    return frase;
}

}  // namespace

Explicacion::Explicacion(SessionState& estado, PanelExplicacion& panel, ArranqueEjercicio& arranque,
                         JuegoTeclas& juego, bool& ejercicioactivo)
    : estado_(estado), panel_(panel), arranque_(arranque), juego_(juego), ejercicioactivo_(ejercicioactivo) {}

void Explicacion::mostrarexplicacion(std::int32_t leccion) {
    // Entering a lesson hides the game panel; a game left running there would go on unseen and
    // keep taking the keyboard, with no button left to stop it.
    dejarjuego(estado_, juego_);
    panel_.mostrar(ControlExplicacion::Memo1, false);
    panel_.mostrar(ControlExplicacion::pjuego, false);
    panel_.mostrar(ControlExplicacion::pexplicacion, true);
    pagina_ = 0;
    pagina_ = mostrarpagina(leccion, pagina_);
    ejercicioactivo_ = false;
}

std::int32_t Explicacion::mostrarpagina(std::int32_t leccion, std::int32_t pagina) {
    // Lesson 0 shows the title and hides the buttons; lesson 21 does the reverse. Both then take
    // the early return below, with the page cleared.
    const bool titulo = leccion == 0;
    panel_.mostrar(ControlExplicacion::Image12, titulo);
    for (auto boton : {ControlExplicacion::Button3, ControlExplicacion::Button4, ControlExplicacion::Button5})
        panel_.mostrar(boton, !titulo);
    if (leccion < 1 || leccion > numlecciones) {
        limpiarexplicacion();
        return 0;
    }

    panel_.mostrar(ControlExplicacion::imanoi, true);
    panel_.mostrar(ControlExplicacion::imanod, true);
    panel_.mostrar(ControlExplicacion::iteclado, true);
    const std::int32_t ultima = numpaginas(leccion) - 1;
    std::int32_t resultado = pagina;
    // With three pages ultima is 2: asking for 3 returns 2 and asking for -1 returns 0. Neither
    // sets a text or mark, since a button that steps past an end starts from the page already on
    // display.
    if (pagina < 0) {
        resultado = 0;
    } else if (pagina > ultima) {
        resultado = ultima;
    } else {
        const PaginaExplicacion& contenido = paginaexplicacion(leccion, pagina);
        panel_.ponertexto(pagina < ultima ? contenido.texto + fraseavance() : contenido.texto);
        if (contenido.marcas) {
            panel_.mover(ControlExplicacion::iflecha, contenido.marcas->flecha);
            panel_.mostrar(ControlExplicacion::iflecha, true);
            panel_.mover(ControlExplicacion::icuadro, contenido.marcas->cuadro);
            panel_.mostrar(ControlExplicacion::icuadro, true);
        } else {
            panel_.mostrar(ControlExplicacion::iflecha, false);
            panel_.mostrar(ControlExplicacion::icuadro, false);
        }
    }
    panel_.mostrar(ControlExplicacion::lexplicacion, true);
    return resultado;
}

void Explicacion::limpiarexplicacion() {
    for (auto control :
         {ControlExplicacion::lexplicacion, ControlExplicacion::imanoi, ControlExplicacion::imanod,
          ControlExplicacion::iteclado, ControlExplicacion::iflecha, ControlExplicacion::icuadro})
        panel_.mostrar(control, false);
}

// Passes the next index unchecked; on the last page mostrarpagina hands back the same index, so
// pagina_ stays in range.
void Explicacion::Button4Click() {
    pagina_ = mostrarpagina(estado_.leccion, pagina_ + 1);
}

void Explicacion::Button5Click() {
    pagina_ = mostrarpagina(estado_.leccion, pagina_ - 1);
}

void Explicacion::Button3Click() {
    panel_.mostrar(ControlExplicacion::Memo1, true);
    panel_.mostrar(ControlExplicacion::pjuego, false);
    panel_.mostrar(ControlExplicacion::lexplicacion, false);
    panel_.mostrar(ControlExplicacion::pexplicacion, false);
    arranque_.iniciarejercicio(estado_.leccion);
    // Focus comes last, once Memo1 is visible and the exercise has been started.
    panel_.darfoco(ControlExplicacion::Memo1);
}

// Neither the title picture nor an exercise or a game shows the pages' buttons.
bool Explicacion::avista() const {
    return !ejercicioactivo_ && !estado_.modojuego && estado_.leccion != 0;
}

bool Explicacion::teclaabajo(std::uint16_t vk, std::uint8_t shift) {
    if (!avista() || !tecleacaracter(shift)) return false;
    // The key counts as handled even on the first or last page, where nothing turns.
    if (vk == vkderecha || vk == vkavpag) {
        Button4Click();
        return true;
    }
    if (vk == vkizquierda || vk == vkreppag) {
        Button5Click();
        return true;
    }
    return false;
}

bool Explicacion::teclapulsada(char key) {
    if (!avista() || key != '\r') return false;
    Button3Click();
    return true;
}
