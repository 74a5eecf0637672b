/*
 * Shows the learner's attempts as a chart and offers their export, backup and restore. mostrar
 * reads the attempts into intentos_, and dibujar turns that copy into lists of points, again at
 * each change of lesson, without going back to the profile. The chart comes from a separate
 * module, so grafico may be null and the rest of the window works without it. A successful restore
 * goes through mostrar again, so that both the copy and the picture follow the profile.
 */
#include "results/ventanas/progreso.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <optional>

#include "app/ventanas/cuadros.h"
#include "app/ventanas/modulo.h"
#include "results/exportacion.h"
#include "results/progreso.h"
#include "sesion/sesion.h"
#include "texto/texto1252.h"

namespace {

// cifra is a pointer to a member, so one function serves both scores and keys per second. The same
// member goes to puntosadibujar, so the points are picked for the figure that is then drawn.
QList<QPointF> enlista(const std::vector<PuntoProgreso>& todos, double PuntoProgreso::*cifra, int columnas) {
    const std::vector<PuntoProgreso> puntos = puntosadibujar(todos, cifra, columnas);
    QList<QPointF> lista;
    lista.reserve(qsizetype(puntos.size()));
    for (const auto& p : puntos) lista.append({milisegundos(p.instante), p.*cifra});
    return lista;
}

}  // namespace

TForm11::TForm11(Sesion& sesion) : QWidget(nullptr, Qt::Tool), sesion_(sesion) {
    setWindowTitle(QStringLiteral("Progreso"));
    resize(920, 520);

    Leccion = new QComboBox;
    Leccion->addItem(QStringLiteral("Todas las lecciones"));
    Leccion->addItem(QStringLiteral("Archivos de texto"));
    // The position in the list is the code that dibujar reads: it takes one from the index, so
    // "Lección 1", at index 2, asks for lesson 1, and the text files, at index 1, for lesson 0.
    for (int n = 1; n <= 20; ++n) Leccion->addItem(QStringLiteral("Lección %1").arg(n));
    Exportar = new QPushButton(QStringLiteral("Exportar CSV..."));
    Copia = new QPushButton(QStringLiteral("Copia de seguridad..."));
    Restaurar = new QPushButton(QStringLiteral("Restaurar copia..."));

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(Leccion);
    arriba->addStretch();
    arriba->addWidget(Exportar);
    arriba->addWidget(Copia);
    arriba->addWidget(Restaurar);
    Cerrar = botoncerrar(*this);
    auto* abajo = new QHBoxLayout;
    abajo->addStretch();
    abajo->addWidget(Cerrar);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    if (const auto crear = ENTRADAMODULO("teclario_graficas", teclario_creargrafico)) {
        grafico.reset(crear());
        todo->addWidget(grafico->vista());
    } else {
        // The attempts can still be exported, backed up and restored.
        auto* aviso =
            new QLabel(QStringLiteral("No se encuentra el módulo de gráficas (teclario_graficas)."));
        aviso->setAlignment(Qt::AlignCenter);
        // The stretch gives the notice the spare height, which keeps the two rows of buttons at
        // the edges.
        todo->addWidget(aviso, 1);
    }
    todo->addLayout(abajo);

    // Connected after the list is filled, because the first item added to an empty combo box
    // already changes its index and would call dibujar from the constructor.
    connect(Leccion, &QComboBox::currentIndexChanged, this, [this] { dibujar(); });
    connect(Exportar, &QPushButton::clicked, this, [this] {
        elegirfichero(QStringLiteral("Exportar intentos"), QStringLiteral("CSV (*.csv)"), &TForm11::exportar);
    });
    connect(Copia, &QPushButton::clicked, this, [this] {
        elegirfichero(QStringLiteral("Copia de seguridad del perfil"), QStringLiteral("Perfiles (*.sqlite3)"),
                      &TForm11::copiar);
    });
    connect(Restaurar, &QPushButton::clicked, this, &TForm11::RestaurarClick);
}

// The chart's view belongs to the window's layout and goes with it; the chart object only points at it.
TForm11::~TForm11() = default;

std::string TForm11::mostrar() {
    auto leidos = sesion_.perfil.leerintentos();
    // Leaves before intentos_ is touched, so a failed read keeps the earlier attempts and their
    // picture.
    if (!leidos.mensaje.empty()) return leidos.mensaje;
    intentos_ = std::move(leidos.estado);
    dibujar();
    // Centred only when hidden, so a redraw after a restore leaves the window where the user put
    // it. On a free area of 1920 x 1080 from the origin, a 920 x 520 window goes to 959 - 459 =
    // 500 and 539 - 259 = 280.
    if (!isVisible()) move(QApplication::primaryScreen()->availableGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();  // the keyboard with it, so Escape closes it at once
    return {};
}

void TForm11::dibujar() {
    if (!grafico) return;
    const int elegido = Leccion->currentIndex();
    const std::optional<std::int32_t> leccion =
        elegido == 0 ? std::nullopt : std::optional<std::int32_t>(elegido - 1);
    const Progreso p = progreso(intentos_, leccion, relojsistema());
    // The chart is narrower than its window, and a point every two pixels draws the same picture.
    const int columnas = width() / 2;
    using F = FigurasGrafico;
    F f;
    f.puntos[F::puntuaciones] = enlista(p.intentos, &PuntoProgreso::puntuacion, columnas);
    f.puntos[F::pulsaciones] = enlista(p.intentos, &PuntoProgreso::pulsaciones, columnas);
    f.puntos[F::diariapuntuacion] = enlista(p.diarias, &PuntoProgreso::puntuacion, columnas);
    f.puntos[F::diariapulsaciones] = enlista(p.diarias, &PuntoProgreso::pulsaciones, columnas);
    f.puntos[F::movilpuntuacion] = enlista(p.movil, &PuntoProgreso::puntuacion, columnas);
    f.puntos[F::movilpulsaciones] = enlista(p.movil, &PuntoProgreso::pulsaciones, columnas);
    f.escala = escala(p, relojsistema());
    // Two points are enough for a level line; they lie one margin outside the scale's dates, so it
    // runs past the first and last attempt.
    f.puntos[F::aprobado] = {{milisegundos(f.escala.desde - f.escala.margenfechas), lineaaprobado},
                             {milisegundos(f.escala.hasta + f.escala.margenfechas), lineaaprobado}};
    grafico->dibujar(f);
}

Resultado<Escritura> TForm11::exportar(const QString& ruta) {
    // Takes the attempts of every lesson as mostrar last read them, whatever the combo box shows.
    return exportarcsv(intentos_, ruta.toStdString(), sesion_.almacen.ruta());
}

Resultado<Escritura> TForm11::copiar(const QString& ruta) {
    return sesion_.perfil.copiarseguridad(ruta.toStdString());
}

void TForm11::RestaurarClick() {
    const QString ruta = QFileDialog::getOpenFileName(this, QStringLiteral("Restaurar copia de seguridad"),
                                                      QString(), QStringLiteral("Perfiles (*.sqlite3)"));
    if (ruta.isEmpty()) return;
    const auto r = sesion_.restaurarcopia(ruta.toStdString());
    if (r.estado == Restauracion::restaurada) mostrar();
    if (!r.mensaje.empty()) avisar1252(r.mensaje);
}

// The steps shared by export and backup; guardar is the member that does the writing. A cancelled
// dialog gives an empty path, and then nothing is written or said.
void TForm11::elegirfichero(const QString& titulo, const QString& filtro,
                            Resultado<Escritura> (TForm11::*guardar)(const QString&)) {
    const QString ruta = QFileDialog::getSaveFileName(this, titulo, QString(), filtro);
    if (ruta.isEmpty()) return;
    avisarsifalla((this->*guardar)(ruta));
}
