// The progress chart on Qt Charts, kept in a module of its own so that Qt Charts is loaded only
// when the Progreso window is first opened.
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>

#include "app/ventanas/modulo.h"
#include "results/ventanas/graficoprogreso.h"

namespace {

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
QLineSeries* seriepuntos(const char* nombre, const QColor& color) {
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

class GraficoCharts : public GraficoProgreso {
  public:
    GraficoCharts() {
        using F = FigurasGrafico;
        const QColor azul(0, 90, 200), naranja(220, 110, 0);
        series_[F::puntuaciones] = seriepuntos("Puntuación", azul);
        series_[F::pulsaciones] = seriepuntos("Pulsaciones/s", naranja);
        // Each name says which figure it follows, so the legend reads without telling colours apart.
        series_[F::diariapuntuacion] = linea("Media diaria (puntuación)", azul, Qt::DashLine);
        series_[F::diariapulsaciones] = linea("Media diaria (pulsaciones)", naranja, Qt::DashLine);
        series_[F::movilpuntuacion] = linea("Media de 5 (puntuación)", azul);
        series_[F::movilpulsaciones] = linea("Media de 5 (pulsaciones)", naranja);
        series_[F::aprobado] = linea("Aprobado", QColor(0, 150, 0), Qt::DotLine);

        fechas_ = new QDateTimeAxis;
        fechas_->setFormat("dd/MM");
        fechas_->setTitleText(QStringLiteral("Fecha"));
        grafico_->addAxis(fechas_, Qt::AlignBottom);
        QValueAxis* ejepuntuacion = eje("Puntuación", Qt::AlignLeft, grafico_);
        ejepuntuacion->setRange(0, 10);
        ejepuntuacion->setTickCount(11);
        ejepulsaciones_ = eje("Pulsaciones por segundo", Qt::AlignRight, grafico_);
        // Scores first, then keys per second, as the legend lists them.
        for (const F::Serie s : {F::puntuaciones, F::diariapuntuacion, F::movilpuntuacion, F::aprobado,
                                 F::pulsaciones, F::diariapulsaciones, F::movilpulsaciones}) {
            grafico_->addSeries(series_[s]);
            series_[s]->attachAxis(fechas_);
            const bool izquierda = s == F::puntuaciones || s == F::diariapuntuacion ||
                                   s == F::movilpuntuacion || s == F::aprobado;
            series_[s]->attachAxis(izquierda ? ejepuntuacion : ejepulsaciones_);
        }
        grafico_->legend()->setAlignment(Qt::AlignRight);  // one name a line: none is cut short
        grafico_->setLocale(QLocale(QLocale::Spanish, QLocale::Spain));
        grafico_->setLocalizeNumbers(true);
        vista_ = new QChartView(grafico_);
        vista_->setRenderHint(QPainter::Antialiasing);
    }

    QWidget* vista() override { return vista_; }

    void dibujar(const FigurasGrafico& f) override {
        for (int s = 0; s < FigurasGrafico::series; ++s)
            series_[std::size_t(s)]->replace(f.puntos[std::size_t(s)]);
        const EscalaProgreso& e = f.escala;
        fechas_->setRange(QDateTime::fromSecsSinceEpoch(e.desde), QDateTime::fromSecsSinceEpoch(e.hasta));
        fechas_->setTickCount(e.marcasfechas);
        ejepulsaciones_->setRange(0, e.topepulsaciones);
        ejepulsaciones_->setTickCount(e.marcaspulsaciones);
    }

    QList<QPointF> puntos(FigurasGrafico::Serie serie) const override { return series_[serie]->points(); }

  private:
    QChart* grafico_ = new QChart;  // the view owns it, and the window owns the view
    std::array<QLineSeries*, FigurasGrafico::series> series_{};
    QDateTimeAxis* fechas_;
    QValueAxis* ejepulsaciones_;
    QChartView* vista_;
};

}  // namespace

GraficoProgreso* teclario_creargrafico() {
    return new GraficoCharts;
}
