// The progress chart on Qt Charts, kept in a module of its own so that Qt Charts is loaded only
// when the Progreso window is first opened.
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include "app/ventanas/modulo.h"
#include "results/ventanas/graficoprogreso.h"

namespace {

enum class Marcador { ninguno, circulo, triangulo };

// How a series is drawn. The six figures are told apart by line and marker as well as by colour:
// each attempt a marker alone, each day's mean a dashed line through markers, the rolling mean a
// line of its own pattern; a circle for the score, a triangle for the keys per second.
struct Aspecto {
    const char* nombre;  // each name says which figure it follows
    QColor color;
    Qt::PenStyle linea;
    Marcador marcador;
};

const QColor azul(0, 90, 200), naranja(220, 110, 0), verde(0, 150, 0);

const Aspecto aspectos[FigurasGrafico::series] = {
    {"Puntuación", azul, Qt::NoPen, Marcador::circulo},
    {"Pulsaciones/s", naranja, Qt::NoPen, Marcador::triangulo},
    {"Media diaria (puntuación)", azul, Qt::DashLine, Marcador::circulo},
    {"Media diaria (pulsaciones)", naranja, Qt::DashLine, Marcador::triangulo},
    {"Media de 5 (puntuación)", azul, Qt::SolidLine, Marcador::ninguno},
    {"Media de 5 (pulsaciones)", naranja, Qt::DashDotLine, Marcador::ninguno},
    {"Aprobado", verde, Qt::DotLine, Marcador::ninguno},
};

// Scores first, then keys per second, as the legend lists them.
using F = FigurasGrafico;
constexpr F::Serie orden[] = {F::puntuaciones, F::diariapuntuacion,  F::movilpuntuacion, F::aprobado,
                              F::pulsaciones,  F::diariapulsaciones, F::movilpulsaciones};

constexpr qreal lado = 7;  // of a marker, in the chart's pixels

void pintarmarcador(QPainter& pintor, QPointF centro, Marcador marcador, const QColor& color) {
    pintor.setPen(QPen(color.darker(150), 1));
    pintor.setBrush(color);
    const qreal r = lado / 2;
    if (marcador == Marcador::circulo) pintor.drawEllipse(centro, r, r);
    if (marcador == Marcador::triangulo)
        pintor.drawPolygon(QPolygonF{centro + QPointF(0, -r - 0.5), centro + QPointF(r + 0.5, r),
                                     centro + QPointF(-r - 0.5, r)});
}

// A marker drawn once, which the chart stamps at every point.
QImage imagenmarcador(Marcador marcador, const QColor& color, qreal escala) {
    QImage imagen(QSize(int(lado + 2), int(lado + 2)) * escala, QImage::Format_ARGB32_Premultiplied);
    imagen.setDevicePixelRatio(escala);
    imagen.fill(Qt::transparent);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintarmarcador(pintor, QPointF(lado / 2 + 1, lado / 2 + 1), marcador, color);
    return imagen;
}

// A one-pixel pen takes Qt's fast path: a wider one is stroked as a shape, which on thousands of
// attempts cost five times the rest of the window's opening. Points are stamped from an image:
// Qt Charts draws a scatter series as one graphics item per point, which on thousands of attempts
// costs most of the window's opening.
QLineSeries* serie(const Aspecto& a, qreal escala) {
    auto* s = new QLineSeries;
    s->setName(QString::fromUtf8(a.nombre));
    s->setPen(QPen(a.color, 1, a.linea));
    s->setColor(a.color);
    if (a.marcador != Marcador::ninguno) {
        s->setMarkerSize(lado + 2);
        s->setLightMarker(imagenmarcador(a.marcador, a.color, escala));
        s->setPointsVisible(true);
    }
    return s;
}

// The legend: one line per series, its line and marker drawn as in the chart, then its name.
class Leyenda : public QWidget {
  public:
    Leyenda() {
        setObjectName(QStringLiteral("leyenda"));
        int ancho = 0;
        for (const auto s : orden)
            ancho = std::max(ancho, fontMetrics().horizontalAdvance(QString::fromUtf8(aspectos[s].nombre)));
        setFixedSize(muestra + 6 + ancho + 8, alto * int(std::size(orden)));
    }

    static constexpr int alto = 22, muestra = 40;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pintor(this);
        pintor.setRenderHint(QPainter::Antialiasing);
        for (std::size_t i = 0; i < std::size(orden); ++i) {
            const Aspecto& a = aspectos[orden[i]];
            const qreal medio = alto * qreal(i) + alto / 2.0;
            pintor.setPen(QPen(a.color, 1.5, a.linea));
            pintor.drawLine(QPointF(2, medio), QPointF(muestra - 2, medio));
            pintarmarcador(pintor, QPointF(muestra / 2.0, medio), a.marcador, a.color);
            pintor.setPen(palette().color(QPalette::WindowText));
            pintor.drawText(QRectF(muestra + 6, alto * qreal(i), width(), alto),
                            Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8(a.nombre));
        }
    }
};

QValueAxis* eje(const char* titulo, Qt::Alignment lado, QChart* grafico) {
    auto* e = new QValueAxis;
    e->setTitleText(QString::fromUtf8(titulo));
    e->setLabelFormat("%.0f");
    e->setTickType(QValueAxis::TicksDynamic);  // marks at round figures, inside the margins
    e->setTickAnchor(0);
    grafico->addAxis(e, lado);
    return e;
}

// The range shown runs past the first and last mark, so the marks sit at the figures the core
// chose, not spread evenly over the whole range.
void marcar(QValueAxis* e, double tope, int marcas, double margen) {
    e->setRange(-margen, tope + margen);
    e->setTickInterval(marcas > 1 ? tope / (marcas - 1) : tope);
}

class GraficoCharts : public GraficoProgreso {
  public:
    GraficoCharts() {
        vista_ = new QWidget;
        auto* grafico = new QChartView(grafico_);
        grafico->setRenderHint(QPainter::Antialiasing);
        for (int s = 0; s < F::series; ++s)
            series_[std::size_t(s)] = serie(aspectos[s], vista_->devicePixelRatioF());

        fechas_ = new QCategoryAxis;
        fechas_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        grafico_->addAxis(fechas_, Qt::AlignBottom);
        QValueAxis* ejepuntuacion = eje("Puntuación", Qt::AlignLeft, grafico_);
        marcar(ejepuntuacion, topepuntuacion, int(topepuntuacion) + 1, margenpuntuacion);
        ejepulsaciones_ = eje("Pulsaciones por segundo", Qt::AlignRight, grafico_);
        for (const F::Serie s : orden) {
            grafico_->addSeries(series_[s]);
            series_[s]->attachAxis(fechas_);
            const bool izquierda = s == F::puntuaciones || s == F::diariapuntuacion ||
                                   s == F::movilpuntuacion || s == F::aprobado;
            series_[s]->attachAxis(izquierda ? ejepuntuacion : ejepulsaciones_);
        }
        grafico_->legend()->hide();
        grafico_->setLocale(QLocale(QLocale::Spanish, QLocale::Spain));
        grafico_->setLocalizeNumbers(true);
        auto* fila = new QHBoxLayout(vista_);
        fila->setContentsMargins(0, 0, 0, 0);
        fila->addWidget(grafico, 1);
        fila->addWidget(new Leyenda, 0, Qt::AlignVCenter);
    }

    QWidget* vista() override { return vista_; }

    void dibujar(const FigurasGrafico& f) override {
        for (int s = 0; s < FigurasGrafico::series; ++s)
            series_[std::size_t(s)]->replace(f.puntos[std::size_t(s)]);
        const EscalaProgreso& e = f.escala;
        fechas_->setTitleText(e.horas ? QStringLiteral("Hora") : QStringLiteral("Fecha"));
        for (const QString& marca : fechas_->categoriesLabels()) fechas_->remove(marca);
        fechas_->setStartValue(milisegundos(e.desde - e.margenfechas));
        const std::int64_t paso = (e.hasta - e.desde) / std::max(e.marcasfechas - 1, 1);
        for (int k = 0; k < e.marcasfechas; ++k) {
            const std::int64_t marca = e.desde + k * paso;
            // A date is read at its noon: across a change of time a mark is an hour off midnight.
            const auto instante = QDateTime::fromSecsSinceEpoch(e.horas ? marca : marca + 43200);
            // Each mark's label must differ from the others: the day's end is its 24:00.
            const bool findia = e.horas && k == e.marcasfechas - 1;
            fechas_->append(findia ? QStringLiteral("24:00") : instante.toString(e.horas ? "HH:mm" : "dd/MM"),
                            milisegundos(marca));
        }
        fechas_->setRange(milisegundos(e.desde - e.margenfechas), milisegundos(e.hasta + e.margenfechas));
        marcar(ejepulsaciones_, e.topepulsaciones, e.marcaspulsaciones, e.margenpulsaciones);
    }

    QList<QPointF> puntos(FigurasGrafico::Serie serie) const override { return series_[serie]->points(); }

  private:
    QChart* grafico_ = new QChart;  // the view owns it, and the window owns the view
    std::array<QLineSeries*, FigurasGrafico::series> series_{};
    QCategoryAxis* fechas_;
    QValueAxis* ejepulsaciones_;
    QWidget* vista_;  // the chart and its legend
};

}  // namespace

GraficoProgreso* teclario_creargrafico() {
    return new GraficoCharts;
}
