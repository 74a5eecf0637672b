#pragma once

#include <QWidget>
#include <memory>

#include "app/ventanas/memoejercicio.h"
#include "app/ventanas/teclassesion.h"
#include "explain/ventanas/panelexplicacion.h"
#include "game/ventanas/paneljuego.h"
#include "sesion/vistassesion.h"

class PaginaEstatica;
class Sesion;

// The exercise window: the banner above one place that shows the title picture, a lesson's
// explanation pages, the exercise text Memo1 or the game. Keys typed at the exercise text go to
// the session's handlers of Memo1.
class TForm2 : public QWidget, public VistaVentanaEjercicio {
    Q_OBJECT

  public:
    TForm2();
    ~TForm2() override;

    static constexpr int anchodiseno = 544;
    static constexpr int altodiseno = 377;

    PaginaEstatica* web;
    MemoEjercicio* Memo1;
    PanelExplicacionQt* explicacionqt;  // pexplicacion and lexplicacion
    PanelJuegoQt* juegoqt;              // pjuego and its Timer1

    // The session whose engine, explanation pages and game this window shows, and the main
    // window's menus, which Alt and a menu's letter open from here.
    void conectar(Sesion& sesion, MenusPrincipal& menus);

    // VistaVentanaEjercicio.
    void darfoco() override;
    bool textoavista() const override;

  protected:
    void closeEvent(QCloseEvent* evento) override;
    // A key that reaches the window while the main window is taking the keyboard over.
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void inputMethodEvent(QInputMethodEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    Sesion* sesion_ = nullptr;
    MenusPrincipal* menus_ = nullptr;
    std::unique_ptr<TeclasSesion> teclas_;
    std::unique_ptr<TeclasSesion> teclasprincipal_;
};
