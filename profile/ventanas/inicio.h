#pragma once

#include <QWidget>

// The login window: where a learner signs in or is created.
class TForm6 : public QWidget {
    Q_OBJECT

  public:
    TForm6();

    static constexpr int ancho = 423;
    static constexpr int alto = 247;

    void mostrar();      // made visible; its boxes keep their text
    void vaciarcajas();  // Edit1 and Edit2 emptied
};
