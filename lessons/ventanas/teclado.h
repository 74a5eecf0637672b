#pragma once

#include <QWidget>
#include <array>

#include "lessons/guiateclas.h"

class CapaGuia;
class QLabel;
class MenusPrincipal;
class Sesion;

// The virtual keyboard window: the keyboard picture, the 45 caption labels, the key mark and the
// next-key guide's outlines.
class TForm3 : public QWidget, public VistaTeclado {
    Q_OBJECT

  public:
    TForm3();
    // The session, whose "&Ver" item the close box clears, and the main window's menus, which
    // take the keys typed here with the session.
    void conectar(Sesion& sesion, MenusPrincipal& menus);

    static constexpr int ancho = 411;
    static constexpr int alto = 143;

    void colocarmarca(std::int32_t left, std::int32_t top, std::int32_t ancho, std::int32_t alto) override;
    void mostrarmarca() override;
    void ocultarmarca() override;
    void rellenarmarca(Color color) override;
    void ponerrotulo(std::int32_t etiqueta, const std::string& texto) override;

    QLabel* etiqueta(std::int32_t numero) const { return etiquetas_[static_cast<std::size_t>(numero)]; }
    CapaGuia* capa;  // the key mark Shape1 and the next-key guide's outlines

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    std::array<QLabel*, numrotulos + 1> etiquetas_{};  // Label1 ... Label45 by number
    Sesion* sesion_ = nullptr;
    MenusPrincipal* menus_ = nullptr;
};
