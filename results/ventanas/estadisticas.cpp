#include "results/ventanas/estadisticas.h"

#include <QCloseEvent>
#include <QLabel>

#include "app/ventanas/colorqt.h"
#include "app/ventanas/estiloventanas.h"
#include "app/ventanas/teclassesion.h"
#include "app/ventanas/textoqt.h"
#include "sesion/sesion.h"

namespace {

struct RotuloFijo {
    const char* nombre;
    int left, top;
    const char* texto;
};

// Captions as the window shows them, trailing spaces included.
const RotuloFijo rotulosfijos[] = {
    {"Label5", 72, 80, "Aciertos :"},
    {"Label2", 72, 96, "Errores : "},
    {"Label3", 72, 112, "Pulsaciones/Segundo :"},
    {"Label4", 72, 128, "Puntuación :"},
    {"Label1", 72, 184, "Aciertos : "},
    {"Label6", 72, 200, "Errores :"},
    {"Label7", 72, 216, "Pulsaciones/Segundo :"},
    {"Label8", 72, 232, "Puntuación :"},
};

struct Valor {
    Figura figura;
    const char* nombre;
    int left, top;
};

const Valor valores[] = {
    {Figura::egaciertos, "egaciertos", 123, 80},        {Figura::egerrores, "egerrores", 123, 96},
    {Figura::egpulsaciones, "egpulsaciones", 192, 112}, {Figura::egpuntuacion, "egpuntuacion", 139, 129},
    {Figura::eaaciertos, "eaaciertos", 128, 184},       {Figura::eaerrores, "eaerrores", 120, 200},
    {Figura::eapulsaciones, "eapulsaciones", 192, 216}, {Figura::eapuntuacion, "eapuntuacion", 136, 232},
};

}  // namespace

namespace {
constexpr int bordefiguras = 232;  // the right edge of the framed boxes, inside their line
}

TForm5::TForm5() : QWidget(nullptr, Qt::Tool) {
    setWindowTitle(QStringLiteral("Estadísticas"));
    ponerfuenteventana(*this);
    for (const RotuloFijo& r : rotulosfijos) rotulo(*this, r.nombre, r.left, r.top, r.texto);
    for (const Valor& v : valores) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(v.nombre));
        // Wide enough for any figure up to the box's edge, so a new figure repaints only its label
        // and never resizes it.
        label->setGeometry(v.left, v.top, bordefiguras - v.left, label->fontMetrics().height());
        valores_[static_cast<std::size_t>(v.figura)] = label;
    }
    Timer1.setInterval(1000);
}

void TForm5::conectar(Sesion& sesion, MenusPrincipal& menus) {
    sesion_ = &sesion;
    menus_ = &menus;
    connect(&Timer1, &QTimer::timeout, this, [this] { sesion_->estadisticas.Timer1Timer(); });
}

void TForm5::arrancar() {
    if (!Timer1.isActive()) Timer1.start();
}

void TForm5::parar() {
    Timer1.stop();
}

void TForm5::ponertexto(Figura figura, const std::string& texto) {
    valor(figura)->setText(aqt(texto));
}

void TForm5::ponercolor(Figura figura, Color color) {
    QLabel* label = valor(figura);
    if (label->palette().color(QPalette::WindowText) == colorqt(color)) return;
    QPalette paleta = label->palette();
    paleta.setColor(QPalette::WindowText, colorqt(color));
    label->setPalette(paleta);
}

void TForm5::paintEvent(QPaintEvent*) {
    pintarfondo(*this, ":/imagenes/fondoestadisticas.svg", QRectF(0, 0, 241, 281));
}

void TForm5::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    if (height() != altoredimensionado) resize(width(), altoredimensionado);
}

void TForm5::closeEvent(QCloseEvent* evento) {
    evento->ignore();
    sesion_->cerrarvista(VistaConmutable::estadisticas);
}

void TForm5::keyPressEvent(QKeyEvent* evento) {
    entregaralprincipal(*sesion_, *menus_, *evento);
}
