#pragma once

#include <QWidget>
#include <vector>

#include "lessons/mapadebil.h"

class MenusPrincipal;
class QPushButton;
class Sesion;

// "Teclas débiles": the keyboard with every key tinted by the learner's error rate, its letters in
// the colour that reads on the tint, a legend of the bands, the five weakest keys framed thick with
// a dot (readable without colour), and each key's figures and most frequent confusions on hover.
// "Cerrar" and Escape close it; other keys go on to the exercise.
class VentanaTeclasDebiles : public QWidget {
  public:
    // The session and the main window's menus, which take the keys typed here.
    VentanaTeclasDebiles(Sesion& sesion, MenusPrincipal& menus);

    void mostrar(const CuentaTeclas& cuenta);

    QPushButton* Cerrar;

  protected:
    void paintEvent(QPaintEvent* evento) override;
    bool event(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;  // typing goes on in the exercise

  private:
    std::vector<TeclaDebil> teclas_;
    Sesion& sesion_;
    MenusPrincipal& menus_;
};
