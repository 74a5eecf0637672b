/*
 * Forwards each save to the profile and shows its outcome: a failed write as an error, a pending
 * one as a quiet note, any other state not at all.
 */
#include "profile/destinoperfil.h"

DestinoPerfil::DestinoPerfil(PuertoPerfil& perfil, AvisoPerfil& aviso) : perfil_(perfil), aviso_(aviso) {}

void DestinoPerfil::guardarresultado(std::int32_t leccion) {
    avisar(perfil_.guardarresultado(leccion));
}

void DestinoPerfil::guardarteclas() {
    avisar(perfil_.guardarteclas());
}

void DestinoPerfil::guardarpreferencias() {
    avisar(perfil_.guardarpreferencias());
}

void DestinoPerfil::guardarintento() {
    avisar(perfil_.guardarintento());
}

void DestinoPerfil::guardaropcion(Opcion o) {
    avisar(perfil_.guardaropcion(o));
}

// A failed save is shown but does not stop the reading, whose own failure is left to the caller.
Resultado<CuentaTeclas> DestinoPerfil::cifrasteclas() {
    guardarteclas();
    return perfil_.leerteclas();
}

void DestinoPerfil::avisar(const Resultado<Escritura>& resultado) {
    if (resultado.estado == Escritura::fallida) aviso_.mostrarerror(resultado.mensaje);
    if (resultado.estado == Escritura::pendiente) aviso_.mostrarnota(resultado.mensaje);
}
