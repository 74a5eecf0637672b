#include "results/estadleccion.h"

#include "lessons/catalogo.h"
#include "profile/rutas.h"
#include "results/cifras.h"
#include "texto/texto1252.h"

EstadLeccion::EstadLeccion(ProfileStore& almacen, const SessionState& estado, VistaEstadLeccion& vista)
    : almacen_(almacen), estado_(estado), vista_(vista) {}

// "Erroes" is the text this window has always shown.
void EstadLeccion::sindatos() {
    vista_.ponertexto(EtiquetaLeccion::Label1, "Aciertos : sin datos");
    vista_.ponertexto(EtiquetaLeccion::Label2, "Erroes : sin datos");
    vista_.ponertexto(EtiquetaLeccion::Label3, "Pulsaciones/Segundo : sin datos");
    vista_.ponertexto(EtiquetaLeccion::Label4, a1252("Puntuación : sin datos"));
}

// The stored doubles are shown as they are: they were written from float32, so they give the
// digits the other windows showed.
bool EstadLeccion::leercifras() {
    ProfileStore::Transaccion transaccion(almacen_, ProfileStore::Transaccion::lectura);
    const std::string ruta =
        leccionmostrada_ == 0 ? rutausuario(estado_.usuario) : rutaleccion(estado_.usuario, leccionmostrada_);
    if (!almacen_.OpenKey(ruta, false)) {
        sindatos();
        return false;
    }
    vista_.ponertexto(EtiquetaLeccion::Label1,
                      "Aciertos : " + std::to_string(almacen_.ReadInteger("aciertos")));
    vista_.ponertexto(EtiquetaLeccion::Label2,
                      "Errores : " + std::to_string(almacen_.ReadInteger("errores")));
    vista_.ponertexto(EtiquetaLeccion::Label3,
                      "Pulsaciones/Segundo : " + textocifra(almacen_.ReadFloat("pulsaciones")));
    vista_.ponertexto(EtiquetaLeccion::Label4,
                      a1252("Puntuación : ") + textocifra(almacen_.ReadFloat("puntuacion")));
    almacen_.CloseKey();
    return true;
}

Resultado<CifrasLeccion> EstadLeccion::mostrarleccion(std::int32_t n) {
    vista_.mostrarventana();
    leccionmostrada_ = n;
    vista_.ponertexto(EtiquetaLeccion::Label5, std::to_string(n));
    // With nobody signed in there are no figures to show; the product key, which the empty name
    // would reach, holds none.
    if (estado_.usuario.empty()) {
        sindatos();
        return {CifrasLeccion::ninguna, {}};
    }
    try {
        return {leercifras() ? CifrasLeccion::leidas : CifrasLeccion::ninguna, {}};
    } catch (const ErrorAlmacen& e) {
        return {CifrasLeccion::fallida, e.what()};
    }
}

Resultado<CifrasLeccion> EstadLeccion::SpeedButton1Click() {
    if (leccionmostrada_ >= numlecciones) return {CifrasLeccion::ninguna, {}};
    return mostrarleccion(leccionmostrada_ + 1);
}

Resultado<CifrasLeccion> EstadLeccion::SpeedButton2Click() {
    if (leccionmostrada_ <= 0) return {CifrasLeccion::ninguna, {}};
    return mostrarleccion(leccionmostrada_ - 1);
}

void EstadLeccion::SpeedButton3Click() {
    vista_.ocultarventana();
}
