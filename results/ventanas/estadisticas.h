#pragma once

#include <QTimer>
#include <QWidget>
#include <array>

#include "results/estadisticas.h"

class QLabel;

// The live statistics window: the learner's figures above, the exercise's below, and the
// one-second clock of the exercise.
class TForm5 : public QWidget, public VistaEstadisticas {
    Q_OBJECT

  public:
    TForm5();

    static constexpr int ancho = 243;
    static constexpr int alto = 284;
    static constexpr int altoredimensionado = 300;

    Estadisticas estadisticas;
    QTimer Timer1;

    // The clock runs from the first judged key; starting it again keeps the current second.
    void arrancar();
    void parar();

    void ponertexto(Figura figura, const std::string& texto) override;
    void ponercolor(Figura figura, Color color) override;
    QLabel* valor(Figura figura) const { return valores_[static_cast<std::size_t>(figura)]; }

  protected:
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

  private:
    std::array<QLabel*, 8> valores_{};
};
