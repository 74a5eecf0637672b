#pragma once

#include <QWidget>

// The about window.
class TForm8 : public QWidget {
    Q_OBJECT

  public:
    TForm8();

    static constexpr int ancho = 423;
    static constexpr int alto = 249;
};
