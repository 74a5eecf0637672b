#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "profile/perfil.h"
#include "sesion/sessionstate.h"

// What signing in, creating a user and closing do to the windows around the login window.
class PantallaInicio {
  public:
    virtual ~PantallaInicio() = default;
    virtual void ocultar() = 0;  // the login window
    virtual void mostrarexplicacion(std::int32_t leccion) = 0;
    virtual void darfocoprincipal() = 0;
    virtual void colorfondoejercicio(Color color) = 0;  // the exercise text box
    virtual void mostraraula(bool visible) = 0;         // the "Aula" menu, there for a teacher only
    virtual void terminarprograma() = 0;
};

// What a sign-in or a new user came to: dentro, signed in; avisada, signed in with a notice to show
// (the profile is open on another PC as well); vacia, nothing done and nothing to say (a box left
// empty); rechazada, refused with the message to show; fallida, the store's message.
enum class Entrada { dentro, avisada, vacia, rechazada, fallida };

// The rules of the login window. Who is signed in is `usuario`; whether anybody is, `leccion`
// (0 until the first sign-in of the run). Every failing attempt leaves the state as it was.
class AccesoUsuario {
  public:
    AccesoUsuario(PuertoPerfil& perfil, SessionState& estado, MenuPreferencias& menu,
                  PantallaInicio& pantalla);

    // "&Aceptar" (and Enter in either box) and "&Nuevo usuario", with both boxes as typed (UTF-16).
    // A name or password that Windows-1252 cannot hold is refused: turned into "?", two different
    // passwords would open the same profile.
    Resultado<Entrada> Button1Click(std::u16string_view nombre, std::u16string_view clave);
    Resultado<Entrada> Button2Click(std::u16string_view nombre, std::u16string_view clave);

    static const std::string_view textoajeno;  // that refusal, in UTF-8

    // "Cerrar" / "Cerrar programa" and the close box. The close request itself is always refused:
    // the window only hides, or the program ends through terminarprograma.
    void cerrar();
    std::string textocerrar() const;

  private:
    Resultado<Entrada> entrar(std::string_view nombre, std::string_view clave, bool nuevo);

    PuertoPerfil& perfil_;
    SessionState& estado_;
    MenuPreferencias& menu_;
    PantallaInicio& pantalla_;
};
