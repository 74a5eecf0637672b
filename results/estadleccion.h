#pragma once

#include <cstdint>
#include <string>

#include "profile/cifrasleccion.h"
#include "sesion/resultado.h"
#include "sesion/sessionstate.h"

// The labels of the lesson statistics window.
enum class EtiquetaLeccion {
    Label1,  // hits
    Label2,  // errors
    Label3,  // keystrokes per second
    Label4,  // score
    Label5,  // the number shown
};

class VistaEstadLeccion {
  public:
    virtual ~VistaEstadLeccion() = default;
    virtual void mostrarventana() = 0;
    virtual void ocultarventana() = 0;
    virtual void ponertexto(EtiquetaLeccion etiqueta, const std::string& texto) = 0;
};

// What the window found for the lesson asked for: its figures; none stored, or nobody signed in
// ("sin datos"); or a failure, with the store's message.
enum class CifrasLeccion { leidas, ninguna, fallida };

// The lesson statistics window: what the profile holds for lesson n (1 to 20, or 21 after the last
// lesson), or for n = 0 the learner's totals as last stored. It only reads the profile.
class EstadLeccion {
  public:
    EstadLeccion(LecturaCifras& almacen, const SessionState& estado, VistaEstadLeccion& vista);

    // Shows the window filled for n: ninguna ("sin datos") with nobody signed in or no figures stored
    // for n; fallida with the
    // store's message when a value could not be read (the lines filled before it keep their new
    // texts).
    Resultado<CifrasLeccion> mostrarleccion(std::int32_t n);

    // ninguna past either end.
    Resultado<CifrasLeccion> SpeedButton1Click();  // "Siguiente lección -->", up to 20
    Resultado<CifrasLeccion> SpeedButton2Click();  // "<-- Lección anterior", down to 0
    void SpeedButton3Click();                      // "Cerrar ventana"

    std::int32_t leccionmostrada() const { return leccionmostrada_; }

  private:
    void sindatos();
    Resultado<CifrasLeccion> leercifras();

    LecturaCifras& almacen_;
    const SessionState& estado_;
    VistaEstadLeccion& vista_;
    std::int32_t leccionmostrada_ = 0;
};
