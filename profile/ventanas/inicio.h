#pragma once

#include <QWidget>

#include "profile/accesousuario.h"
#include "profile/perfil.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

// The login window: where a learner signs in or is created, at start and when switching users.
// Its rules are AccesoUsuario's; this window passes the boxes' text and shows the answers.
class TForm6 : public QWidget, public PantallaInicio {
    Q_OBJECT

  public:
    TForm6();

    static constexpr int ancho = 423;
    static constexpr int alto = 247;

    QLabel *Label1, *Label2, *Label3;
    QLineEdit *Edit1, *Edit2;
    QPlainTextEdit* Memo1;
    QToolButton *Button1, *Button2, *SpeedButton1, *SpeedButton2;

    void mostrar();      // made visible; its boxes keep their text
    void vaciarcajas();  // Edit1 and Edit2 emptied

    void Button1Click();
    void Button2Click();
    void SpeedButton1Click();

    // PantallaInicio.
    void ocultar() override;
    void mostrarexplicacion(std::int32_t leccion) override;
    void darfocoprincipal() override;
    void colorfondoejercicio(Color color) override;
    void terminarprograma() override;

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

  private:
    QToolButton* boton(int left, int top, int ancho, const char* texto, const char* dibujo,
                       const char* pista);

    Perfil perfil_;
    AccesoUsuario acceso_;
};
