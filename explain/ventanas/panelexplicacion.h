#pragma once

#include <QFont>
#include <QFrame>
#include <array>

#include "explain/puertosexplicacion.h"

class Explicacion;
class QLabel;
class QPushButton;

// The explanation panel pexplicacion and its page text lexplicacion, which lies on the exercise
// window over the panel and so is shown and hidden on its own. The exercise text and the game
// panel share the panel's place; the page rules show and hide them through this too.
class PanelExplicacionQt : public QFrame, public PanelExplicacion {
    Q_OBJECT

  public:
    PanelExplicacionQt(QWidget* ventana, QWidget* memo);
    void conectar(Explicacion& explicacion);  // the page buttons
    void ponerjuego(QWidget* pjuego) { pjuego_ = pjuego; }

    void mostrar(ControlExplicacion control, bool visible) override;
    void mover(ControlExplicacion control, Punto posicion) override;
    void ponertexto(const std::string& texto) override;
    void darfoco(ControlExplicacion control) override;

    QWidget* control(ControlExplicacion control) const;
    QLabel* lexplicacion;

  private:
    QWidget* memo_;
    QWidget* pjuego_ = nullptr;
    std::array<QWidget*, 13> controles_{};
    QFont fuentepagina_;  // the page text's design font
};
