#pragma once

#include <QTimer>
#include <QWidget>

#include "game/puertosjuego.h"

class Juego;

// The game panel pjuego, with its 100 ms step timer.
class PanelJuegoQt : public QWidget, public VistaJuego {
    Q_OBJECT

  public:
    PanelJuegoQt(QWidget* ventana, QWidget* memo);
    void conectar(Juego& juego);

    void mostrar(ControlJuego control, bool visible) override;
    void pintarcolumna(std::int32_t columna, const Columna& estado) override;
    void ponerpuntuacion(const std::string& texto) override;
    void encenderreloj(bool encendido) override;
    std::int32_t velocidad() const override;
    void ajustarpanel() override;
    void darfocoprincipal() override;

    QTimer Timer1;

  private:
    QWidget* memo_;
};
