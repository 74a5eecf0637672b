#pragma once

#include <QWidget>

#include "lessons/guiateclas.h"
#include "lessons/ventanas/capaguia.h"

class MenusPrincipal;
class Sesion;

// The finger window: both hands seen from above, the finger mark and the next-key guide's outlines.
class TForm4 : public QWidget, public VistaDedos {
    Q_OBJECT

  public:
    TForm4();
    // The session, whose "&Ver" item the close box clears, and the main window's menus, which
    // take the keys typed here with the session.
    void conectar(Sesion& sesion, MenusPrincipal& menus);

    static constexpr int ancho = 370;
    static constexpr int alto = 143;

    void colocarmarca(Punto esquina) override;
    void mostrarmarca() override;
    void ocultarmarca() override;
    void rellenarmarca(Color color) override;

    CapaGuia capa;  // the finger mark Shape1 and the next-key guide's outlines

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    Sesion* sesion_ = nullptr;
    MenusPrincipal* menus_ = nullptr;
};
