#pragma once

#include <cstdint>
#include <string>

#include "app/formato.h"
#include "app/mandosprincipal.h"
#include "app/sonidos.h"
#include "explain/puertosexplicacion.h"
#include "game/puertosjuego.h"
#include "lessons/dictado.h"
#include "lessons/guiasiguiente.h"
#include "lessons/guiateclas.h"
#include "lessons/puertosmotor.h"
#include "profile/destinoperfil.h"
#include "results/estadisticas.h"
#include "results/estadleccion.h"
#include "results/finleccion.h"

// What the windows show of a session: each window answers the ports of what it shows, and the
// session is built from them (Sesion). None of them decides anything.

// The main window: menus and tool bar, its focus, the program's message boxes, and the end of the run.
class VistaPrincipal : public VistaSonido, public AvisoPerfil {
  public:
    virtual void darfoco() = 0;  // the keyboard to the main window, which sounds every typed key
    virtual void marcardificultad(std::int32_t dificultad) = 0;  // 1, 2 or 3 checked, the others cleared
    virtual void marcaropcion(Opcion o, bool marcada) = 0;       // the switch's item checked or cleared
    // A plain message (Windows-1252) that offers the lessons instead: true when the learner takes them.
    virtual bool ofrecerlecciones(const std::string& mensaje) = 0;
    // Removes the help file written for the viewer; false, once the learner has been told to close
    // the help first, while it is still open.
    virtual bool borrarayuda() = 0;
    virtual void salir() = 0;                    // ends the run
    virtual void mostraraula(bool visible) = 0;  // the "Aula" menu, shown for a teacher signed in
};

// The exercise window.
class VistaVentanaEjercicio {
  public:
    virtual ~VistaVentanaEjercicio() = default;
    virtual void darfoco() = 0;
    // The exercise text is what the window shows: not the explanation pages nor the game.
    virtual bool textoavista() const = 0;
};

// The login window.
class VistaInicio {
  public:
    virtual ~VistaInicio() = default;
    virtual void mostrar() = 0;  // made visible with the name box focused; the boxes keep their text
    virtual void vaciarcajas() = 0;
    virtual void ocultar() = 0;
};

// Every view of a session, window by window.
struct VistasSesion {
    VistaPrincipal& principal;
    VistasConmutables& conmutables;  // the keyboard, statistics and finger windows with their "&Ver" items
    ReproductorClips& reproductor;
    Locutor& locutor;  // the speech service the dictation speaks through
    DialogoFuente& dialogofuente;
    SelectorColor& colorpanel;
    SelectorColor& colorcorrecta;
    SelectorColor& colorincorrecta;
    VistaVentanaEjercicio& ventanaejercicio;
    VistaEjercicio& ejercicio;  // the exercise text, as the engine sees it
    VistaFormato& formato;      // the same, as the display settings see it
    PanelExplicacion& explicacion;
    VistaJuego& juego;
    VistaTeclado& teclado;
    VistaDedos& dedos;
    VistaSiguiente& siguienteteclado;
    VistaSiguiente& siguientededos;
    VistaCajaSiguiente& siguientetexto;  // the exercise text's box behind the next character
    VistaEstadisticas& estadisticas;
    RelojEstadisticas& reloj;
    VistaFinal& final;
    VistaEstadLeccion& estadleccion;
    VistaInicio& inicio;
};
