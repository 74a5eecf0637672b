#pragma once

#include <QWidget>

#include "results/finleccion.h"

// The lesson-finished window: the figures of the exercise just finished and the verdict.
class TForm7 : public QWidget, public VistaFinal, public CursoFinal {
    Q_OBJECT

  public:
    TForm7();

    static constexpr int ancho = 264;
    static constexpr int alto = 325;

    Perfil perfil;
    FinLeccion fin;

    void mostrarventana() override;
    void ocultarventana() override;
    void ponertexto(EtiquetaFinal etiqueta, const std::string& texto) override;
    void ponerveredicto(const std::string& linea) override;
    void habilitarsiguiente(bool habilitado) override;

    void mostrarexplicacion(std::int32_t leccion) override;
    std::string ficheroelegido() const override;
    void cargartexto(const std::string& ruta) override;
};
