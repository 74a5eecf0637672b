#pragma once

#include <QLabel>

// A label that opens a web page: with a click, or from the keyboard, which Tab brings to it and
// where Enter or Space opens it. While it holds the keyboard a dotted frame in its text's colour
// surrounds the text.
class EnlaceWeb : public QLabel {
  public:
    EnlaceWeb(const QString& texto, const QString& direccion, QWidget* padre);

  protected:
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

  private:
    QString direccion_;
};
