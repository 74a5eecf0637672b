#pragma once

#include <cstdint>
#include <string>

#include "lessons/puertosmotor.h"
#include "profile/perfil.h"
#include "sesion/sessionstate.h"

// The figure labels of the lesson-finished window.
enum class EtiquetaFinal {
    Label2,  // lesson number
    Label3,  // hits
    Label4,  // errors
    Label5,  // keystrokes per second
    Label6,  // score
};

class VistaFinal {
  public:
    virtual ~VistaFinal() = default;
    virtual void mostrarventana() = 0;
    virtual void ocultarventana() = 0;
    virtual void ponertexto(EtiquetaFinal etiqueta, const std::string& texto) = 0;
    virtual void ponerveredicto(const std::string& linea) = 0;  // the memo Label1 holds this one line
    virtual void habilitarsiguiente(bool habilitado) = 0;       // Button1
};

// Where the course goes when the learner leaves the window.
class CursoFinal {
  public:
    virtual ~CursoFinal() = default;
    virtual void mostrarexplicacion(std::int32_t leccion) = 0;
    virtual std::string ficheroelegido() const = 0;  // the file last chosen in the open-file dialog
    virtual void cargartexto(const std::string& ruta) = 0;
};

// The lesson-finished window: the figures of the exercise just finished, the fold of its score and
// speed into the learner's running figures, the pass rule, and the two ways on.
class FinLeccion : public VentanaFinal {
  public:
    FinLeccion(SessionState& estado, PuertoPerfil& perfil, VistaFinal& vista, CursoFinal& curso);

    // Shown for a finished exercise: the next paint folds its figures in, once.
    void mostrar() override;
    void FormPaint();

    // "&Siguiente lección >>" (enabled only after a pass) and "&Repetir lección". Each stores the
    // learner's progress, but a text file repeated, which changes none (ninguna); on failure the
    // window shows the message.
    Resultado<Escritura> Button1Click();
    Resultado<Escritura> Button2Click();

  private:
    SessionState& estado_;
    PuertoPerfil& perfil_;
    VistaFinal& vista_;
    CursoFinal& curso_;
    bool plegarpendiente_ = false;
};
