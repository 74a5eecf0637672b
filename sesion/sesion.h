#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/aulaprofesor.h"
#include "app/formato.h"
#include "app/mandosprincipal.h"
#include "app/sonidos.h"
#include "explain/explicacion.h"
#include "game/juego.h"
#include "lessons/cuentateclas.h"
#include "lessons/dictado.h"
#include "lessons/guiasiguiente.h"
#include "lessons/guiateclas.h"
#include "lessons/inicioejercicio.h"
#include "lessons/motorejercicio.h"
#include "profile/accesousuario.h"
#include "profile/destinoperfil.h"
#include "profile/perfil.h"
#include "profile/perfilservidor.h"
#include "profile/profilestore.h"
#include "results/estadisticas.h"
#include "results/estadleccion.h"
#include "results/finleccion.h"
#include "results/teclasveredicto.h"
#include "sesion/azar.h"
#include "sesion/sessionstate.h"
#include "sesion/vistassesion.h"

// A learner's session: it builds and owns every part of the core, from the views the windows give
// it, and carries what one part asks of another. The windows hold one reference to it; they turn
// Qt's events into its calls and show what it tells their views.
//
// A typed key: the main window's handlers (FormKeyPress...) sound it and hand it to the exercise
// text's (Memo1KeyPress...), where the engine judges it: the exercise text recolours one character,
// the key guide colours its marks, the statistics show the new figures, and the next-key guide
// moves on. A finished exercise: the engine stores the result through the profile and shows the
// lesson-finished window, whose first paint folds the exercise into the learner's figures.
class Sesion : private VentanaPrincipal,
               private MenuPreferencias,
               private CursoPrincipal,
               private CursoFinal,
               private PantallaInicio,
               private Conmutador {
    const VistasSesion vistas_;  // first: the parts are made from them

  public:
    // `rutaperfiles` is the profile file; the views outlive the session. With `aula`, the profiles
    // are the lab server's instead (the windows cannot tell). Throws what opening the profile file
    // or the server's profile throws.
    Sesion(const std::string& rutaperfiles, const VistasSesion& vistas, const AbrirPerfilServidor& aula = {});
    Sesion(const Sesion&) = delete;
    Sesion& operator=(const Sesion&) = delete;

    // The parts, in the order they are made (see the constructor).
    SessionState estado;
    ProfileStore almacen;
    CuentaTeclas cuenta;  // the per-key figures of the exercise under way
    Perfil perfillocal;
    std::unique_ptr<PerfilServidor> perfilaula;
    PuertoPerfil& perfil;  // one of the two, for the whole run
    DestinoPerfil destino;
    ModosSonido sonidos;
    Formato formato;
    Estadisticas estadisticas;
    bool ejercicioactivo = false;  // an exercise was started since the explanation pages were entered
    AzarProceso azarjuego;
    Juego juego;
    MotorEjercicio motor;
    Guia guia;
    GuiaSiguiente siguiente;
    Dictado dictado;
    InicioEjercicio inicio;
    Explicacion explicacion;
    FinLeccion fin;
    EstadLeccion estadleccion;
    AccesoUsuario acceso;
    TeclasVeredicto teclasveredicto;  // a test gives it a clock it holds by hand
    AzarSemilla azarpractica;         // the drills' chance; a test sets its seed

    // The key handlers of the main window: a typed character is sounded, then judged.
    void FormKeyPress(char& key) override;
    void FormKeyDown(std::uint16_t& key, std::uint8_t shift);
    void FormKeyUp(std::uint16_t& key, std::uint8_t shift);
    // Those of the exercise text: the engine's, which the next-key guide follows.
    void Memo1KeyPress(char& key);
    void Memo1KeyDown(std::uint16_t& key, std::uint8_t shift);
    void Memo1KeyUp(std::uint16_t& key, std::uint8_t shift);
    // The next-key guide takes whether the exercise text is in view: the window says when it changes.
    void seguirsiguiente();
    void darfocoprincipal() override;

    // "Archivo": the exercise under way is left, so its per-key figures go to the learner who typed it.
    void cambiarusuario();
    void nuevousuario();
    // What follows the open-file dialog: the chosen file (or nothing, cancelled) as the exercise.
    void cargarfichero(const std::optional<std::string>& elegido);
    std::string ficheroelegido() const override { return ficheroelegido_; }
    // "Repetir" of an exercise that is not a lesson: the drill again, or the file read again.
    void repetirtexto(const std::string& ruta);
    // "Salir" once confirmed, a signal, the session's end: refused while the help file cannot be
    // removed; otherwise the per-key figures are stored and the run ends.
    void terminarprograma() override;

    // "&Ver".
    void conmutarvista(VistaConmutable vista);
    void cerrarvista(VistaConmutable vista);  // a guide window's close box
    // "Siguiente tecla", "Marcar los errores también con forma" and "Dictado", each stored with the
    // preferences.
    void opcionClick(Opcion o);
    // The learner's per-key figures, those of the exercise under way stored first; nothing, once
    // the failure has been shown, when they cannot be read.
    std::optional<CuentaTeclas> cifrasteclas();

    // "Lecciones", the tool bar's arrows and "Difícultad".
    void elegirleccion(std::int32_t n);
    void leccionsiguiente();
    void leccionanterior();
    void practicarteclasdebiles();
    void elegirdificultad(std::int32_t dificultad);

    // Merges a backup into the profile (Perfil::restaurarcopia); the restored preferences reach the
    // menus and the exercise text's background at once.
    Resultado<Restauracion> restaurarcopia(const std::string& ruta);
    // "Cambiar contraseña…": the signed-in learner's password, the current one given again. The
    // message to show (Windows-1252) says how it went, or why not.
    Resultado<CambioClave> cambiarclave(std::u16string_view actual, std::u16string_view nueva,
                                        std::u16string_view repetida);

    // "Aula" › "Informe de la clase…", for a teacher signed in: what to do with their classes, and
    // a class's report page written to this user's private folder (its path in `ruta`).
    PlanInforme clasesinforme();
    Resultado<EstadoAula> informeclase(const std::string& clase, std::string& ruta);

  private:
    // VentanaPrincipal: the engine hands a key typed at the exercise text to the main window.
    void darfoco() override;
    // MenuPreferencias: what a sign-in or a restore sets.
    void marcardificultad(std::int32_t dificultad) override;
    void Activar1Click() override;
    void Desactivar1Click() override;
    void Desactivar2Click() override;
    void marcaropcion(Opcion o, bool marcada) override;
    // CursoPrincipal, CursoFinal and PantallaInicio: what the lesson commands, the lesson-finished
    // window and the login window lead to. Each shared name is one rule for all of them.
    void mostrarexplicacion(std::int32_t leccion) override;
    void darfocoejercicio() override;
    void dejarejercicio() override;
    void iniciarpractica(std::string texto) override;
    bool ofrecerlecciones(const std::string& mensaje) override;
    void cargartexto(const std::string& ruta) override;
    void ocultar() override;
    void colorfondoejercicio(Color color) override;
    void mostraraula(bool visible) override;
    // Conmutador: the guide windows' items, and the exercise window's focus after a menu command.
    bool marcada(VistaConmutable vista) const override;
    void marcar(VistaConmutable vista, bool marca) override;
    void mostrarventana(VistaConmutable vista, bool visible) override;

    void mostrartexto();  // the exercise text in view and given the keyboard

    std::string ficheroelegido_;
};
