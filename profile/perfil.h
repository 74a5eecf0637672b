#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profile/profilestore.h"
#include "profile/puertoperfil.h"
#include "profile/relojpared.h"
#include "sesion/resultado.h"
#include "sesion/sessionstate.h"

// The five profile operations. They take their data from SessionState and give it back there; each
// is one transaction of the store, so a profile is created whole or not at all and a result's five
// values land together.
class Perfil : public PuertoPerfil {
  public:
    // With a count, a stored result takes along the per-key figures gathered since the last store,
    // and the count starts again.
    Perfil(ProfileStore& almacen, SessionState& estado, CuentaTeclas* cuenta = nullptr);

    // A new profile with the default preferences; SessionState is not changed.
    Resultado<Alta> crearperfil(std::string_view nombre, std::string_view clave) override;

    // Checks the password and loads the profile into SessionState. A profile still holding its
    // password in plain form, or hashed with fewer iterations than today's, is given today's hashed
    // form. On refusal or failure nothing changes.
    Resultado<Acceso> leerperfil(std::string_view nombre, std::string_view clave,
                                 MenuPreferencias& menu) override;

    Resultado<Escritura> guardarpreferencias() override;
    Resultado<Escritura> guardarprogreso() override;
    // The next-key guide's switch, a value of its own: a profile without it reads as off.
    Resultado<Escritura> guardaropcion(Opcion o) override;
    // A finished exercise of a loaded text file: its row of the history, with its per-key figures,
    // and no lesson result. A finished lesson's row goes with its result (guardarresultado).
    Resultado<Escritura> guardarintento() override;
    // Every finished exercise of the signed-in learner, oldest first; none for nobody signed in.
    Resultado<std::vector<Intento>> leerintentos() override;
    // An attempt starts the exercise's seconds before the clock's now.
    void usarreloj(const RelojPared& reloj) override { reloj_ = &reloj; }
    // The last finished exercise of lesson n; it replaces the one stored before.
    Resultado<Escritura> guardarresultado(std::int32_t n) override;
    // The figures of an exercise left unfinished, added to the learner's own.
    Resultado<Escritura> guardarteclas() override;
    // The signed-in learner's whole profile alone (preferences, lesson results, attempts and per-key
    // figures, and the password's hashed form, so the copy opens as a profile file of its own) in one
    // file at `destino`; ProfileStore::copiarseguridad says how.
    Resultado<Escritura> copiarseguridad(const std::string& destino) override;
    // Merges the signed-in learner's profile from a backup (copiarseguridad) into the store, in one
    // transaction, and reads it into the session as a sign-in does (through `menu`). The store's
    // password stands. An attempt is added unless one with the same start and lesson is there, so a
    // backup restored twice adds nothing. Each lesson's result is the backup's unless the store
    // holds an attempt of that lesson as late as the backup's latest one or later; the preferences
    // and overall figures are the backup's unless the store holds any attempt that late; per-key
    // figures, the larger count of each key. A backup of another user, a damaged file and another
    // program's file are refused (rechazada) with the message to show, and nothing changes. On
    // success the message says how many attempts were added.
    Resultado<Restauracion> restaurarcopia(const std::string& ruta, MenuPreferencias& menu) override;
    // The learner's stored figures; none for nobody signed in.
    Resultado<CuentaTeclas> leerteclas() override;
    Resultado<CambioClave> cambiarclave(std::string_view actual, std::string_view nueva) override;
    // Any name and password make a new profile here.
    std::string textoprimeravez() const override;
    // Nobody here is a teacher: the classes are on the lab's server.
    bool profesor() const override { return false; }
    Resultado<EstadoAula> clasesprofesor(std::vector<std::string>& clases) override;
    Resultado<EstadoAula> informeclase(const std::string& clase, const std::string& carpeta,
                                       std::string& ruta) override;

  private:
    std::optional<std::string> leerclave(std::string_view nombre);  // nothing: no such user
    template <class Escribir>
    Resultado<Escritura> escribirenusuario(Escribir&& escribir);
    Intento intento(std::int32_t leccion) const;
    void anadirintento(std::int32_t leccion);  // inside a writing transaction on the user key

    const RelojPared* reloj_ = &relojsistema();

    ProfileStore& almacen_;
    SessionState& estado_;
    CuentaTeclas* cuenta_;
};
