#include "results/ventanas/progreso.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/texto1252.h"
#include "app/ventanas/formularios.h"
#include "app/ventanas/principal.h"
#include "profile/ventanas/inicio.h"
#include "results/exportacion.h"
#include "results/progreso.h"

namespace {

qreal milisegundos(std::int64_t instante) {
    return qreal(instante) * 1000.0;
}

void poner(QXYSeries* serie, const std::vector<PuntoProgreso>& todos, double PuntoProgreso::*cifra,
           int columnas) {
    const std::vector<PuntoProgreso> puntos = puntosadibujar(todos, cifra, columnas);
    QList<QPointF> lista;
    lista.reserve(qsizetype(puntos.size()));
    for (const auto& p : puntos) lista.append({milisegundos(p.instante), p.*cifra});
    serie->replace(lista);
}

QLineSeries* linea(const char* nombre, const QColor& color, Qt::PenStyle estilo = Qt::SolidLine) {
    auto* serie = new QLineSeries;
    serie->setName(QString::fromUtf8(nombre));
    // A one-pixel pen takes Qt's fast path: a wider one is stroked as a shape, which on thousands
    // of attempts cost five times the rest of the window's opening.
    serie->setPen(QPen(color, 1, estilo));
    return serie;
}

// A line series with its points shown and no line: Qt Charts draws a scatter series as one graphics
// item per point, which on thousands of attempts costs most of the window's opening.
QLineSeries* puntos(const char* nombre, const QColor& color) {
    auto* serie = new QLineSeries;
    serie->setName(QString::fromUtf8(nombre));
    QPen sinlinea(color, 0);
    sinlinea.setStyle(Qt::NoPen);
    serie->setPen(sinlinea);
    serie->setColor(color);
    serie->setPointsVisible(true);
    serie->setMarkerSize(7);
    return serie;
}

QValueAxis* eje(const char* titulo, Qt::Alignment lado, QChart* grafico) {
    auto* e = new QValueAxis;
    e->setTitleText(QString::fromUtf8(titulo));
    e->setLabelFormat("%.0f");
    grafico->addAxis(e, lado);
    return e;
}

}  // namespace

TForm11::TForm11() : QWidget(nullptr, Qt::Tool), perfil_(Form1->almacen, Form1->estado) {
    setWindowTitle(QStringLiteral("Progreso"));
    resize(920, 520);

    Leccion = new QComboBox;
    Leccion->addItem(QStringLiteral("Todas las lecciones"));
    Leccion->addItem(QStringLiteral("Archivos de texto"));
    for (int n = 1; n <= 20; ++n) Leccion->addItem(QStringLiteral("Lección %1").arg(n));
    Exportar = new QPushButton(QStringLiteral("Exportar CSV..."));
    Copia = new QPushButton(QStringLiteral("Copia de seguridad..."));
    Restaurar = new QPushButton(QStringLiteral("Restaurar copia..."));

    grafico = new QChart;
    puntuaciones = puntos("Puntuación", QColor(0, 90, 200));
    pulsaciones = puntos("Pulsaciones/s", QColor(220, 110, 0));
    // Each name says which figure it follows, so the legend reads without telling colours apart.
    diariapuntuacion = linea("Media diaria (puntuación)", QColor(0, 90, 200), Qt::DashLine);
    diariapulsaciones = linea("Media diaria (pulsaciones)", QColor(220, 110, 0), Qt::DashLine);
    movilpuntuacion = linea("Media de 5 (puntuación)", QColor(0, 90, 200));
    movilpulsaciones = linea("Media de 5 (pulsaciones)", QColor(220, 110, 0));
    aprobado = linea("Aprobado", QColor(0, 150, 0), Qt::DotLine);

    auto* fechas = new QDateTimeAxis;
    fechas->setFormat("dd/MM");
    fechas->setTitleText(QStringLiteral("Fecha"));
    grafico->addAxis(fechas, Qt::AlignBottom);
    QValueAxis* ejepuntuacion = eje("Puntuación", Qt::AlignLeft, grafico);
    ejepuntuacion->setRange(0, 10);
    ejepuntuacion->setTickCount(11);
    QValueAxis* ejepulsaciones = eje("Pulsaciones por segundo", Qt::AlignRight, grafico);
    for (QXYSeries* s :
         std::initializer_list<QXYSeries*>{puntuaciones, diariapuntuacion, movilpuntuacion, aprobado,
                                           pulsaciones, diariapulsaciones, movilpulsaciones}) {
        grafico->addSeries(s);
        s->attachAxis(fechas);
        const bool izquierda =
            s == puntuaciones || s == diariapuntuacion || s == movilpuntuacion || s == aprobado;
        s->attachAxis(izquierda ? ejepuntuacion : ejepulsaciones);
    }
    grafico->legend()->setAlignment(Qt::AlignRight);  // one name a line: none is cut short
    grafico->setLocale(QLocale(QLocale::Spanish, QLocale::Spain));
    grafico->setLocalizeNumbers(true);

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(Leccion);
    arriba->addStretch();
    arriba->addWidget(Exportar);
    arriba->addWidget(Copia);
    arriba->addWidget(Restaurar);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    auto* vista = new QChartView(grafico);
    vista->setRenderHint(QPainter::Antialiasing);
    todo->addWidget(vista);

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

std::string TForm11::mostrar() {
    auto leidos = perfil_.leerintentos();
    if (!leidos.mensaje.empty()) return leidos.mensaje;
    intentos_ = std::move(leidos.estado);
    dibujar();
    if (!isVisible()) move(QApplication::primaryScreen()->availableGeometry().center() - rect().center());
    show();
    raise();
    return {};
}

void TForm11::dibujar() {
    const int elegido = Leccion->currentIndex();
    const std::optional<std::int32_t> leccion =
        elegido == 0 ? std::nullopt : std::optional<std::int32_t>(elegido - 1);
    const Progreso p = progreso(intentos_, leccion, relojsistema());
    // The chart is narrower than its window, and a point every two pixels draws the same picture.
    const int columnas = width() / 2;
    poner(puntuaciones, p.intentos, &PuntoProgreso::puntuacion, columnas);
    poner(pulsaciones, p.intentos, &PuntoProgreso::pulsaciones, columnas);
    poner(diariapuntuacion, p.diarias, &PuntoProgreso::puntuacion, columnas);
    poner(diariapulsaciones, p.diarias, &PuntoProgreso::pulsaciones, columnas);
    poner(movilpuntuacion, p.movil, &PuntoProgreso::puntuacion, columnas);
    poner(movilpulsaciones, p.movil, &PuntoProgreso::pulsaciones, columnas);

    // Whole local days, a day either side, one tick at each midnight while they fit.
    const std::int64_t desde = p.diarias.empty() ? 0 : p.diarias.front().instante - 86400;
    const std::int64_t hasta = p.diarias.empty() ? 2 * 86400 : p.diarias.back().instante + 2 * 86400;
    aprobado->replace({{milisegundos(desde), lineaaprobado}, {milisegundos(hasta), lineaaprobado}});
    auto* fechas = static_cast<QDateTimeAxis*>(grafico->axes(Qt::Horizontal).front());
    fechas->setRange(QDateTime::fromSecsSinceEpoch(desde), QDateTime::fromSecsSinceEpoch(hasta));
    fechas->setTickCount(int(std::min<std::int64_t>((hasta - desde) / 86400 + 1, 12)));
    double mayor = 1.0;
    for (const auto& i : p.intentos) mayor = std::max(mayor, i.pulsaciones);
    auto* ejepulsaciones = static_cast<QValueAxis*>(grafico->axes(Qt::Vertical).back());
    ejepulsaciones->setRange(0, std::ceil(mayor));
    ejepulsaciones->setTickCount(int(std::min(std::ceil(mayor), 10.0)) + 1);
}

std::string TForm11::exportar(const QString& ruta) {
    QFile fichero(ruta);
    const std::string csv = csvintentos(intentos_);
    if (!fichero.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        fichero.write(csv.data(), qint64(csv.size())) != qint64(csv.size()) || !fichero.flush())
        return a1252(
            QStringLiteral("No se puede escribir \"%1\": %2").arg(ruta, fichero.errorString()).toStdString());
    return {};
}

std::string TForm11::copiar(const QString& ruta) {
    return perfil_.copiarseguridad(ruta.toStdString()).mensaje;
}

void TForm11::RestaurarClick() {
    const QString ruta = QFileDialog::getOpenFileName(this, QStringLiteral("Restaurar copia de seguridad"),
                                                      QString(), QStringLiteral("Perfiles (*.sqlite3)"));
    if (ruta.isEmpty()) return;
    const auto r = perfil_.restaurarcopia(ruta.toStdString(), *Form1);
    if (r.estado == Restauracion::restaurada) {
        Form6->colorfondoejercicio(Form1->estado.colorpanel);
        mostrar();
    }
    if (!r.mensaje.empty()) Form1->mostrarerror(r.mensaje);
}

void TForm11::elegirfichero(const QString& titulo, const QString& filtro,
                            std::string (TForm11::*guardar)(const QString&)) {
    const QString ruta = QFileDialog::getSaveFileName(this, titulo, QString(), filtro);
    if (ruta.isEmpty()) return;
    const std::string error = (this->*guardar)(ruta);
    if (!error.empty()) Form1->mostrarerror(error);
}
