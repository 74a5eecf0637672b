#pragma once

#include <cstdint>
#include <string>

#include "profile/profilestore.h"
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

// The lesson statistics window: what the profile holds for lesson n (1 to 20, or 21 after the last
// lesson), or for n = 0 the learner's totals as last stored. It only reads the profile.
class EstadLeccion {
  public:
    EstadLeccion(ProfileStore& almacen, const SessionState& estado, VistaEstadLeccion& vista);

    // Shows the window filled for n. Gives back the store's message when a value could not be read
    // (the lines filled before it keep their new texts), or "".
    std::string mostrarleccion(std::int32_t n);

    std::string SpeedButton1Click();  // "Siguiente lección -->", up to 20
    std::string SpeedButton2Click();  // "<-- Lección anterior", down to 0
    void SpeedButton3Click();         // "Cerrar ventana"

    std::int32_t leccionmostrada() const { return leccionmostrada_; }

  private:
    void sindatos();
    void leercifras();

    ProfileStore& almacen_;
    const SessionState& estado_;
    VistaEstadLeccion& vista_;
    std::int32_t leccionmostrada_ = 0;
};
