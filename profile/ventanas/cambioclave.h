#pragma once

#include <QDialog>

class QLineEdit;
class Sesion;

// "Cambiar contraseña…": the current password and the new one twice, each masked. The session
// decides; the dialog shows its message and closes once the password has changed.
class DialogoCambioClave : public QDialog {
  public:
    DialogoCambioClave(Sesion& sesion, QWidget* padre);

    QLineEdit *actual, *nueva, *repetida;

  private:
    void aceptar();

    Sesion& sesion_;
};
