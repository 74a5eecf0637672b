#pragma once

#include <QWidget>

#include "results/estadleccion.h"

// The lesson statistics window: the stored result of one lesson, or the learner's totals.
class TForm10 : public QWidget, public VistaEstadLeccion {
    Q_OBJECT

  public:
    TForm10();

    static constexpr int ancho = 265;
    static constexpr int alto = 289;

    EstadLeccion estadleccion;
    std::string mostrarleccion(std::int32_t n) { return estadleccion.mostrarleccion(n); }

    void mostrarventana() override;
    void ocultarventana() override;
    void ponertexto(EtiquetaLeccion etiqueta, const std::string& texto) override;
};
