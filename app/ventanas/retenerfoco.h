#pragma once

#include <QObject>

class QWidget;

// A window that keeps the keyboard while it is visible: when another window of the program takes
// the activation, it takes it back. Message boxes and the other windows that keep the focus are
// left alone, so two such windows never pull the focus from each other.
class RetenerFoco : public QObject {
  public:
    explicit RetenerFoco(QWidget& ventana);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void recuperar();

    QWidget& ventana_;
};
