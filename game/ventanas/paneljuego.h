#pragma once

#include <QTimer>
#include <QWidget>
#include <array>

#include "game/columna.h"
#include "game/puertosjuego.h"

class DibujoQt;
class MenusPrincipal;
class PanelExplicacionQt;
class QLabel;
class QPushButton;
class QSlider;
class Sesion;

// The game panel pjuego: the playing field with its five columns of letter, shot and tank, the
// title, "Game Over" and the instructions, and the group of game controls. Timer1, the 100 ms
// step, belongs to the exercise window in the design; it lives here beside the game it drives.
class PanelJuegoQt : public QWidget, public VistaJuego {
    Q_OBJECT

  public:
    PanelJuegoQt(QWidget* ventana, QWidget* memo);
    // The explanation panel that shares this panel's place in the window.
    void ponerexplicacion(PanelExplicacionQt* explicacion) { explicacion_ = explicacion; }
    // The session whose game the buttons and the timer drive, and whose main window takes the keys.
    void conectar(Sesion& sesion, MenusPrincipal& menus);

    void mostrar(ControlJuego control, bool visible) override;
    void pintarcolumna(std::int32_t columna, const Columna& estado) override;
    void ponerpuntuacion(const std::string& texto) override;
    void encenderreloj(bool encendido) override;
    std::int32_t velocidad() const override;
    void ajustarpanel() override;
    void darfocoprincipal() override;

    QTimer Timer1;
    std::array<QLabel*, numcolumnas> letras{};      // letra1 ... letra5
    std::array<DibujoQt*, numcolumnas> disparos{};  // Image3, Image4, Image7, Image6, Image5
    std::array<DibujoQt*, numcolumnas> tanques{};   // Image2, Image11, Image10, Image9, Image8
    // Made when the game first shows or paints anything (crear).
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Memo2 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;
    QSlider* TrackBar1 = nullptr;

  protected:
    // Button1KeyPress and TrackBar1KeyPress: a typed character goes to the main window.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void crear();
    void crearcampo();
    void crearcontroles();

    QWidget* memo_;
    PanelExplicacionQt* explicacion_ = nullptr;
    Sesion* sesion_ = nullptr;
    MenusPrincipal* menus_ = nullptr;
};
