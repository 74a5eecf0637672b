#pragma once

#include <QTimer>
#include <QWidget>
#include <array>

#include "lessons/puertosmotor.h"
#include "results/estadisticas.h"

class QLabel;
class MenusPrincipal;
class Sesion;

// The live statistics window: the learner's figures above, the exercise's below, and the
// one-second clock of the exercise.
class TForm5 : public QWidget, public VistaEstadisticas, public RelojEstadisticas {
    Q_OBJECT

  public:
    TForm5();
    // The session, whose "&Ver" item the close box clears, and the main window's menus, which
    // take the keys typed here with the session.
    void conectar(Sesion& sesion, MenusPrincipal& menus);

    static constexpr int ancho = 243;
    static constexpr int alto = 284;
    static constexpr int altoredimensionado = 300;

    QTimer Timer1;

    // The clock runs from the first judged key; starting it again keeps the current second.
    void arrancar() override;
    void parar() override;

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
    Sesion* sesion_ = nullptr;
    MenusPrincipal* menus_ = nullptr;
};
