#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profile/profilestore.h"
#include "profile/relojpared.h"
#include "sesion/resultado.h"
#include "sesion/sessionstate.h"

// A failing profile operation's message is the store's own.
enum class Acceso { dentro, rechazado, fallido };                     // leerperfil
enum class Alta { creado, ocupado, nombreinvalido, fallido };         // crearperfil
enum class Restauracion { restaurada, rechazada, ninguna, fallida };  // restaurarcopia

// The main window's side of a sign-in: the difficulty check marks and the three sound commands of
// the "&Sonido" menu. Each sound command sets `sonido` (0, 1, 2), updates the menu and the tool
// bar, and stores the preferences (guardarpreferencias).
class MenuPreferencias {
  public:
    virtual ~MenuPreferencias() = default;
    virtual void marcardificultad(
        std::int32_t dificultad) = 0;                     // 1, 2 or 3: check that item, clear the others
    virtual void Desactivar2Click() = 0;                  // "Desactivar"
    virtual void Activar1Click() = 0;                     // "Sonido Letra"
    virtual void Desactivar1Click() = 0;                  // "Sonido Tecla"
    virtual void marcarsiguientetecla(bool marcada) = 0;  // "Siguiente tecla"
};

// The five profile operations. They take their data from SessionState and give it back there; each
// is one transaction of the store, so a profile is created whole or not at all and a result's five
// values land together.
class Perfil {
  public:
    // With a count, a stored result takes along the per-key figures gathered since the last store,
    // and the count starts again.
    Perfil(ProfileStore& almacen, SessionState& estado, CuentaTeclas* cuenta = nullptr);

    // A new profile with the default preferences; SessionState is not changed.
    Resultado<Alta> crearperfil(std::string_view nombre, std::string_view clave);

    // Checks the password and loads the profile into SessionState. A profile still holding its
    // password in plain form, or hashed with fewer iterations than today's, is given today's hashed
    // form. On refusal or failure nothing changes.
    Resultado<Acceso> leerperfil(std::string_view nombre, std::string_view clave, MenuPreferencias& menu);

    Resultado<Escritura> guardarpreferencias();
    Resultado<Escritura> guardarprogreso();
    // The next-key guide's switch, a value of its own: a profile without it reads as off.
    Resultado<Escritura> guardarsiguientetecla();
    // A finished exercise of a loaded text file: its row of the history, with its per-key figures,
    // and no lesson result. A finished lesson's row goes with its result (guardarresultado).
    Resultado<Escritura> guardarintento();
    // Every finished exercise of the signed-in learner, oldest first; none for nobody signed in.
    Resultado<std::vector<Intento>> leerintentos();
    // An attempt starts the exercise's seconds before the clock's now.
    void usarreloj(const RelojPared& reloj) { reloj_ = &reloj; }
    // The last finished exercise of lesson n; it replaces the one stored before.
    Resultado<Escritura> guardarresultado(std::int32_t n);
    // The figures of an exercise left unfinished, added to the learner's own.
    Resultado<Escritura> guardarteclas();
    // The signed-in learner's whole profile alone (preferences, lesson results, attempts and per-key
    // figures, and the password's hashed form, so the copy opens as a profile file of its own) in one
    // file at `destino`; ProfileStore::copiarseguridad says how.
    Resultado<Escritura> copiarseguridad(const std::string& destino);
    // Merges the signed-in learner's profile from a backup (copiarseguridad) into the store, in one
    // transaction, and reads it into the session as a sign-in does (through `menu`). The store's
    // password stands. An attempt is added unless one with the same start and lesson is there, so a
    // backup restored twice adds nothing. Each lesson's result is the backup's unless the store
    // holds an attempt of that lesson as late as the backup's latest one or later; the preferences
    // and overall figures are the backup's unless the store holds any attempt that late; per-key
    // figures, the larger count of each key. A backup of another user, a damaged file and another
    // program's file are refused (rechazada) with the message to show, and nothing changes. On
    // success the message says how many attempts were added.
    Resultado<Restauracion> restaurarcopia(const std::string& ruta, MenuPreferencias& menu);
    // The learner's stored figures; none for nobody signed in.
    Resultado<CuentaTeclas> leerteclas();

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
