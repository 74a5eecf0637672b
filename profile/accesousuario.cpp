#include "profile/accesousuario.h"

#include "texto/texto1252.h"

AccesoUsuario::AccesoUsuario(PuertoPerfil& perfil, SessionState& estado, MenuPreferencias& menu,
                             PantallaInicio& pantalla)
    : perfil_(perfil), estado_(estado), menu_(menu), pantalla_(pantalla) {}

// The login window hides only once somebody is signed in, so a failed read after creating a user
// leaves the window up with its message instead of a lesson that nobody owns.
Resultado<Entrada> AccesoUsuario::entrar(std::string_view nombre, std::string_view clave, bool nuevo) {
    const auto r = perfil_.leerperfil(nombre, clave, menu_);
    if (r.estado == Acceso::rechazado) return {Entrada::rechazada, "Usuario Incorrecto"};
    if (r.estado == Acceso::fallido) return {Entrada::fallida, r.mensaje};
    pantalla_.ocultar();
    pantalla_.mostrarexplicacion(nuevo ? 1 : estado_.leccion);
    pantalla_.darfocoprincipal();
    pantalla_.colorfondoejercicio(estado_.colorpanel);
    pantalla_.mostraraula(perfil_.profesor());
    // A sign-in may come with a notice, such as the profile being open on another PC as well.
    if (r.estado == Acceso::avisado) return {Entrada::avisada, r.mensaje};
    return {Entrada::dentro, {}};
}

const std::string_view AccesoUsuario::textoajeno =
    "El nombre o la contraseña contiene caracteres que el programa no puede guardar (por ejemplo, "
    "letras de otros alfabetos o emojis).";

Resultado<Entrada> AccesoUsuario::Button1Click(std::u16string_view nombre, std::u16string_view clave) {
    if (nombre.empty() || clave.empty()) return {Entrada::vacia, {}};
    const auto n = exacto1252(nombre), c = exacto1252(clave);
    if (!n || !c) return {Entrada::rechazada, a1252(textoajeno)};
    return entrar(*n, *c, false);
}

Resultado<Entrada> AccesoUsuario::Button2Click(std::u16string_view nombre, std::u16string_view clave) {
    if (nombre.empty() || clave.empty())
        return {Entrada::rechazada, a1252("Introduzca un nombre y una contraseña.")};
    const auto n = exacto1252(nombre), c = exacto1252(clave);
    if (!n || !c) return {Entrada::rechazada, a1252(textoajeno)};
    const auto r = perfil_.crearperfil(*n, *c);
    switch (r.estado) {
        case Alta::creado:
            return entrar(*n, *c, true);
        case Alta::ocupado:
            return {Entrada::rechazada, "El nombre introducido ya esta siendo utilizado."};
        case Alta::nombreinvalido:
            return {Entrada::rechazada, r.mensaje};
        case Alta::fallido:
            break;
    }
    return {Entrada::fallida, r.mensaje};
}

void AccesoUsuario::cerrar() {
    if (estado_.leccion != 0)
        pantalla_.ocultar();
    else
        pantalla_.terminarprograma();
}

std::string AccesoUsuario::textocerrar() const {
    return estado_.leccion != 0 ? "Cerrar" : "Cerrar programa";
}
