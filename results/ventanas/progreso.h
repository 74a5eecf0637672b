#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "profile/intento.h"
#include "results/ventanas/graficoprogreso.h"
#include "sesion/resultado.h"

class QComboBox;
class QPushButton;
class Sesion;

// The learner's progress: every attempt's score and keys per second over time, their daily means,
// the rolling mean of the last five and the pass line, for one lesson or all; and the buttons that
// export the attempts as CSV, back up the learner's profile and restore such a backup. It draws what
// results/progreso gives. "Cerrar" and Escape close it.
class TForm11 : public QWidget {
    Q_OBJECT

  public:
    explicit TForm11(Sesion& sesion);
    ~TForm11() override;

    // Reads the signed-in learner's attempts, draws them and shows the window; the store's failure
    // comes back and nothing is shown.
    std::string mostrar();
    // What the buttons do once a file is chosen; the failure's message comes back.
    Resultado<Escritura> exportar(const QString& ruta);
    Resultado<Escritura> copiar(const QString& ruta);

    QComboBox* Leccion;  // 0 every attempt, 1 the text files, n + 1 lesson n
    QPushButton *Exportar, *Copia, *Restaurar, *Cerrar;
    std::unique_ptr<GraficoProgreso> grafico;  // none when its module cannot be loaded

  private:
    // Asks for a backup, merges it into the profile and draws the attempts again; says what came of it.
    void RestaurarClick();
    void dibujar();
    void elegirfichero(const QString& titulo, const QString& filtro,
                       Resultado<Escritura> (TForm11::*guardar)(const QString&));

    Sesion& sesion_;
    std::vector<Intento> intentos_;
};
