#include "results/estadleccion.h"

#include "lessons/catalogo.h"
#include "results/cifras.h"
#include "texto/texto1252.h"

EstadLeccion::EstadLeccion(LecturaCifras& almacen, const SessionState& estado, VistaEstadLeccion& vista)
    : almacen_(almacen), estado_(estado), vista_(vista) {}

// "Erroes" is the text this window has always shown.
void EstadLeccion::sindatos() {
    vista_.ponertexto(EtiquetaLeccion::Label1, "Aciertos : sin datos");
    vista_.ponertexto(EtiquetaLeccion::Label2, "Erroes : sin datos");
    vista_.ponertexto(EtiquetaLeccion::Label3, "Pulsaciones/Segundo : sin datos");
    vista_.ponertexto(EtiquetaLeccion::Label4, a1252("Puntuación : sin datos"));
}

// The stored doubles are shown as they are: they were written from float32, so they give the
// digits the other windows showed. The lines read before a failure show their new figures.
Resultado<CifrasLeccion> EstadLeccion::leercifras() {
    const CifrasGuardadas cifras = almacen_.cifrasleccion(estado_.usuario, leccionmostrada_);
    if (!cifras.hay && cifras.fallo.empty()) {
        sindatos();
        return {CifrasLeccion::ninguna, {}};
    }
    const auto& l = cifras.leidas;
    if (l.size() > 0)
        vista_.ponertexto(EtiquetaLeccion::Label1, "Aciertos : " + std::to_string(std::int32_t(l[0])));
    if (l.size() > 1)
        vista_.ponertexto(EtiquetaLeccion::Label2, "Errores : " + std::to_string(std::int32_t(l[1])));
    if (l.size() > 2) vista_.ponertexto(EtiquetaLeccion::Label3, "Pulsaciones/Segundo : " + textocifra(l[2]));
    if (l.size() > 3) vista_.ponertexto(EtiquetaLeccion::Label4, a1252("Puntuación : ") + textocifra(l[3]));
    if (!cifras.fallo.empty()) return {CifrasLeccion::fallida, cifras.fallo};
    return {CifrasLeccion::leidas, {}};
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
    return leercifras();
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
