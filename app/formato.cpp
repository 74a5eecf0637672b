/*
 * Applies the font and colour choices to the exercise text, character by character, and records
 * them in the session state. Each command shows its dialog, updates the view and estado, and ends
 * in terminar, which returns the focus and saves the preferences, also after a cancel. The two
 * letter colour commands share cambiarcolorletra and differ in the dialog and the setting they
 * pass.
 */
#include "app/formato.h"

void aplicarfuente(VistaFormato& vista, const Fuente& fuente, Color colorbien, Color colormal) {
    const std::int32_t n = vista.longitud();
    for (std::int32_t i = 0; i < n; ++i) {
        vista.ponertamano(i, fuente.tamano);
        vista.ponerestilo(i, fuente.estilo);
        vista.ponerjuego(i, fuente.juego);
        const Color c = vista.colorcaracter(i);
        // With blue for correct and red for wrong letters, a black letter takes the font's colour
        // while blue and red ones stay.
        if (c != colorbien && c != colormal) vista.ponercolor(i, fuente.color);
    }
}

void cambiarcolor(VistaFormato& vista, Color viejo, Color nuevo) {
    const std::int32_t n = vista.longitud();
    for (std::int32_t i = 0; i < n; ++i)
        if (vista.colorcaracter(i) == viejo) vista.ponercolor(i, nuevo);
}

Formato::Formato(SessionState& estado, VistaFormato& vista, DialogoFuente& dialogofuente,
                 SelectorColor& panel, SelectorColor& correcta, SelectorColor& incorrecta,
                 DestinoPreferencias& preferencias)
    : estado(estado),
      vista(vista),
      dialogofuente(dialogofuente),
      dialogocolor(panel),
      dialogocolorcorrecta(correcta),
      dialogocolorincorrecta(incorrecta),
      preferencias(preferencias) {}

void Formato::fpanelClick() {
    const std::int32_t punto = vista.puntoinsercion();
    const Fuente fuente = dialogofuente.mostrar(estado.tamano, estado.colorfuente);
    // Only size and colour go into the session state; style and character set are applied to the
    // text alone. The colour is set before terminar saves.
    estado.tamano = fuente.tamano;
    estado.colorfuente = fuente.color;
    aplicarfuente(vista, fuente, estado.colorbien, estado.colormal);
    vista.ponerpuntoinsercion(punto);
    terminar();
}

void Formato::calorpanelClick() {
    const Color antes = dialogocolor.color();
    dialogocolor.mostrar();
    // The comparison is with the colour the dialog held before, not with estado.colorpanel, so a
    // cancel leaves the panel as it is.
    if (dialogocolor.color() != antes) {
        vista.ponerfondo(dialogocolor.color());
        estado.colorpanel = dialogocolor.color();
    }
    terminar();
}

void Formato::colorcorrectaClick() {
    cambiarcolorletra(dialogocolorcorrecta, estado.colorbien);
}

void Formato::colorincorrectaClick() {
    cambiarcolorletra(dialogocolorincorrecta, estado.colormal);
}

void Formato::cambiarcolorletra(DialogoColor& dialogo, Color& colorletra) {
    const Color antes = dialogo.color();
    // colorletra refers to the setting itself and is overwritten below, so the old value is copied
    // now; without it the letters already judged could not be found.
    const Color viejo = colorletra;
    const std::int32_t punto = vista.puntoinsercion();
    dialogo.mostrar();
    // The dialog may hold black while the setting is blue. A cancel leaves the dialog at black, so
    // the setting stays blue and the recolouring below changes blue to blue.
    if (dialogo.color() != antes) colorletra = dialogo.color();
    cambiarcolor(vista, viejo, colorletra);
    vista.ponerpuntoinsercion(punto);
    terminar();
}

void Formato::terminar() {
    vista.darfoco();
    preferencias.guardarpreferencias();
}
