#pragma once

#include <QWidget>

#include "sesion/vistassesion.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class Sesion;

// The login window: where a learner signs in or is created, at start and when switching users.
// Its rules are the session's AccesoUsuario; this window passes the boxes' text and shows the answers.
class TForm6 : public QWidget, public VistaInicio {
    Q_OBJECT

  public:
    TForm6();
    void conectar(Sesion& sesion);  // whose sign-in the buttons are

    static constexpr int ancho = 423;
    static constexpr int alto = 247;

    QLabel *Label1, *Label2, *Label3;
    QLineEdit *Edit1, *Edit2;
    QPlainTextEdit* Memo1;
    QToolButton *Button1, *Button2, *SpeedButton1, *SpeedButton2;

    // VistaInicio.
    void mostrar() override;      // made visible; its boxes keep their text
    void vaciarcajas() override;  // Edit1 and Edit2 emptied
    void ocultar() override;

    void Button1Click();
    void Button2Click();
    void SpeedButton1Click();

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

  private:
    QToolButton* boton(int left, int top, int ancho, const char* texto, const char* dibujo,
                       const char* pista);

    Sesion* sesion_ = nullptr;
};
