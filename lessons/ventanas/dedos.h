#pragma once

#include <QWidget>
#include <memory>

#include "lessons/guiasiguiente.h"
#include "lessons/guiateclas.h"

class Marca;

// The finger window: both hands seen from above and the finger mark. It holds the key guide and
// the next-key guide, which need both guide windows and are made once the second of them exists.
class TForm4 : public QWidget, public VistaDedos {
    Q_OBJECT

  public:
    TForm4();
    ~TForm4() override;

    static constexpr int ancho = 370;
    static constexpr int alto = 143;

    Guia& guia() { return *guia_; }
    GuiaSiguiente& siguiente() { return *siguiente_; }

    void colocarmarca(Punto esquina) override;
    void mostrarmarca() override;
    void ocultarmarca() override;
    void rellenarmarca(Color color) override;

    Marca* Shape1;

  protected:
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    std::unique_ptr<Guia> guia_;
    std::unique_ptr<GuiaSiguiente> siguiente_;
};
