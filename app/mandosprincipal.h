#pragma once

#include <cstdint>
#include <string>

#include "lessons/cuentateclas.h"
#include "profile/perfil.h"
#include "sesion/azar.h"
#include "sesion/preferencias.h"
#include "sesion/sessionstate.h"

// The main window's commands that decide something: lessons, difficulty and the three view
// toggles. The window only turns menu clicks into these calls.

// What the lesson commands move: the explanation pages in the exercise window, and its focus.
class CursoPrincipal {
  public:
    virtual ~CursoPrincipal() = default;
    virtual void mostrarexplicacion(std::int32_t leccion) = 0;
    virtual void darfocoejercicio() = 0;
    virtual void dejarejercicio() = 0;  // the exercise under way is left: its per-key figures are kept
    virtual void iniciarpractica(std::string texto) = 0;  // a drill, started as a text file is
    // A plain message (Windows-1252) that offers the lessons instead: true when the learner takes them.
    virtual bool ofrecerlecciones(const std::string& mensaje) = 0;
};

// "Lección N", "Avanza una lección" and "Retrocede una lección". None changes the difficulty or
// leaves the game; the exercise under way is left, so its per-key figures are stored.
void elegirleccion(SessionState& estado, CursoPrincipal& curso, std::int32_t n);
void leccionsiguiente(SessionState& estado, CursoPrincipal& curso);
void leccionanterior(SessionState& estado, CursoPrincipal& curso);

// "Práctica de teclas débiles": the drill made from the learner's figures; with too little data,
// the plain message, and the current lesson when the learner takes it.
void practicarteclasdebiles(SessionState& estado, CursoPrincipal& curso, const CuentaTeclas& cifras,
                            Azar& azar);

// The difficulty items: the chosen one is checked, the others cleared, and the choice stored.
void elegirdificultad(SessionState& estado, MenuPreferencias& menu, DestinoPreferencias& preferencias,
                      std::int32_t dificultad);

// One of the three windows the "&Ver" menu shows and hides, with its menu item.
enum class VistaConmutable { teclado, estadisticas, dedos };

// The three windows with their menu items.
class VistasConmutables {
  public:
    virtual ~VistasConmutables() = default;
    virtual bool marcada(VistaConmutable vista) const = 0;
    virtual void marcar(VistaConmutable vista, bool marca) = 0;
    virtual void mostrarventana(VistaConmutable vista, bool visible) = 0;
};

// The same, with the exercise window that takes the keyboard back after a menu command.
class Conmutador : public VistasConmutables {
  public:
    virtual void darfocoejercicio() = 0;
};

// The check mark decides, not the window's visibility: the windows' own close boxes clear it.
void conmutarvista(Conmutador& conmutador, VistaConmutable vista);
// A window's own close box: the window hides and its item is cleared, as the menu would do.
void cerrarvista(VistasConmutables& vistas, VistaConmutable vista);

// The hint of the view's tool button, from the window's visibility (Windows-1252).
const std::string& pistavista(VistaConmutable vista, bool visible);
