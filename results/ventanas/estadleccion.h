#pragma once

#include <QWidget>
#include <array>

#include "results/estadleccion.h"

class QLabel;
class QToolButton;
class Sesion;

// The lesson statistics window: the stored result of one lesson, or the learner's totals.
class TForm10 : public QWidget, public VistaEstadLeccion {
    Q_OBJECT

  public:
    TForm10();
    void conectar(Sesion& sesion);  // whose lesson statistics the buttons page through

    static constexpr int ancho = 265;
    static constexpr int alto = 289;

    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3;
    QLabel* etiqueta(EtiquetaLeccion e) const { return etiquetas_[static_cast<std::size_t>(e)]; }

    void mostrarventana() override;
    void ocultarventana() override;
    void ponertexto(EtiquetaLeccion etiqueta, const std::string& texto) override;

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    std::array<QLabel*, 5> etiquetas_{};
    Sesion* sesion_ = nullptr;
};
