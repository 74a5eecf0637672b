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

    QLabel* Image2;
    QPlainTextEdit* Memo1;
    QWidget* Shape1;
    QLabel* Label1;
    QPushButton* Button1;

    void Button1Click();
    void Label1Click();
    void FormDeactivate();

  protected:
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
