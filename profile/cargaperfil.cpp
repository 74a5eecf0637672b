/*
 * Copies an already read profile into the session, then brings the menus into line; the sound
 * command comes last, with the session fields and menu marks already set, because it stores the
 * preferences again.
 */
#include "profile/cargaperfil.h"

void cargarperfil(const PerfilLeido& l, SessionState& estado, MenuPreferencias& menu) {
    estado.gaciertos = l.gaciertos;
    estado.gerrores = l.gerrores;
    estado.gpulsaciones = l.gpulsaciones;
    estado.gpuntuacion = l.gpuntuacion;
    estado.leccion = l.leccion;
    estado.colorbien = l.colorbien;
    estado.colormal = l.colormal;
    estado.colorfuente = l.colorfuente;
    estado.colorpanel = l.colorpanel;
    estado.tamano = l.tamano;
    estado.dificultad = l.dificultad;
    estado.siguientetecla = l.siguientetecla;
    estado.formaerrores = l.formaerrores;
    estado.dictado = l.dictado;
    menu.marcaropcion(Opcion::siguientetecla, l.siguientetecla);
    menu.marcaropcion(Opcion::formaerrores, l.formaerrores);
    menu.marcaropcion(Opcion::dictado, l.dictado);

    // A difficulty outside 1 to 3, say 7, still reaches the session but marks nothing.
    if (l.dificultad >= 1 && l.dificultad <= 3) menu.marcardificultad(l.dificultad);
    if (l.sonido == 0)
        menu.Desactivar2Click();
    else if (l.sonido == 1)
        menu.Activar1Click();
    else
        menu.Desactivar1Click();
}
