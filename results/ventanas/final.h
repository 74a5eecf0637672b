#pragma once

#include <QWidget>
#include <array>

#include "results/finleccion.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class Sesion;

// The lesson-finished window: the figures of the exercise just finished and the verdict. It cannot
// be closed; only its two buttons lead on, and keys still being typed for the exercise press neither.
class TForm7 : public QWidget, public VistaFinal {
    Q_OBJECT

  public:
    TForm7();
    void conectar(Sesion& sesion);  // whose lesson end the window shows

    static constexpr int ancho = 264;
    static constexpr int alto = 325;

    QPlainTextEdit* Label1;  // the verdict memo
    QPushButton *Button1, *Button2;
    QLabel* etiqueta(EtiquetaFinal e) const { return etiquetas_[static_cast<std::size_t>(e)]; }

    void mostrarventana() override;
    void ocultarventana() override;
    void ponertexto(EtiquetaFinal etiqueta, const std::string& texto) override;
    void ponerveredicto(const std::string& linea) override;
    void habilitarsiguiente(bool habilitado) override;

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    std::array<QLabel*, 5> etiquetas_{};
    Sesion* sesion_ = nullptr;
};
