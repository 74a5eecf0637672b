#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The about window: the developer, the site and the author's addresses over the about picture,
// with a link to the author's page. Not modal, yet it keeps the focus while it is shown.
class TForm8 : public QWidget {
    Q_OBJECT

  public:
    TForm8();

    static constexpr int ancho = 423;
    static constexpr int alto = 249;

    // Made when the window is first shown: few open it, and its fonts, style sheets and picture
    // (0.45 MB) would otherwise be loaded before the login window.
    QLabel* Image2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QWidget* Shape1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Button1 = nullptr;

    void Button1Click();
    void FormDeactivate();

    void setVisible(bool visible) override;

  protected:
    bool event(QEvent* evento) override;

  private:
    void crearcontenido();
};
