#pragma once

#include <cstdint>
#include <string>

#include "lessons/puertosmotor.h"
#include "profile/perfil.h"
#include "sesion/preferencias.h"
#include "sesion/sessionstate.h"

// Where a profile failure goes when it comes through a port that has no answer: the window shows
// the message (Windows-1252) in an error box.
class AvisoPerfil {
  public:
    virtual ~AvisoPerfil() = default;
    virtual void mostrarerror(const std::string& mensaje) = 0;
    // A quiet line, such as a result kept on this PC until the lab's server takes it. A view that
    // has no place for one shows nothing.
    virtual void mostrarnota(const std::string&) {}
};

// The learner's profile as the typing engine (a finished lesson) and the preference commands (a
// changed colour, size, difficulty or sound) reach it; a failure goes to `aviso`.
class DestinoPerfil : public DestinoResultado, public DestinoPreferencias {
  public:
    DestinoPerfil(PuertoPerfil& perfil, AvisoPerfil& aviso);

    void guardarintento() override;
    void guardarresultado(std::int32_t leccion) override;
    void guardarteclas() override;
    void guardarpreferencias() override;
    void guardaropcion(Opcion o);
    // The learner's per-key figures, those of the exercise under way stored first.
    Resultado<CuentaTeclas> cifrasteclas();

  private:
    void avisar(const Resultado<Escritura>& resultado);

    PuertoPerfil& perfil_;
    AvisoPerfil& aviso_;
};
