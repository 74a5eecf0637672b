#include "results/ventanas/estadisticas.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QLabel>

#include "app/ventanas/accesibles.h"
#include "app/ventanas/colorqt.h"
#include "app/ventanas/estiloventanas.h"
#include "app/ventanas/rotuloestatico.h"
#include "app/ventanas/teclassesion.h"
#include "app/ventanas/textoqt.h"
#include "sesion/sesion.h"

namespace {

// One line of a block: its caption, trailing spaces included, and its figure to the right.
struct Linea {
    const char* nombre;
    int top;
    const char* texto;
    Figura figura;
    const char* nombrefigura;
    int leftfigura;
    const char* masancha;  // the widest text the figure can take
    const char* nombreaccesible;
};

constexpr int leftrotulos = 72;
constexpr int bordefiguras = 232;  // the right edge of the framed boxes, inside their line
constexpr int alto = 16;           // from one line to the next
constexpr int separacion = 3;      // between a caption and its figure

// The learner's totals can take every digit of a 32-bit count; an exercise holds at most 10,500
// characters; a figure cut to four characters holds four.
const Linea lineas[] = {
    {"Label5", 80, "Aciertos :", Figura::egaciertos, "egaciertos", 123, "2147483647", "Aciertos acumulados"},
    {"Label2", 96, "Errores : ", Figura::egerrores, "egerrores", 123, "2147483647", "Errores acumulados"},
    {"Label3", 112, "Pulsaciones/Segundo :", Figura::egpulsaciones, "egpulsaciones", 192, "9,99",
     "Pulsaciones por segundo, media"},
    {"Label4", 128, "Puntuación :", Figura::egpuntuacion, "egpuntuacion", 139, "4,99", "Puntuación media"},
    {"Label1", 184, "Aciertos : ", Figura::eaaciertos, "eaaciertos", 128, "99999", "Aciertos"},
    {"Label6", 200, "Errores :", Figura::eaerrores, "eaerrores", 120, "99999", "Errores"},
    {"Label7", 216, "Pulsaciones/Segundo :", Figura::eapulsaciones, "eapulsaciones", 192, "9999",
     "Pulsaciones por segundo"},
    {"Label8", 232, "Puntuación :", Figura::eapuntuacion, "eapuntuacion", 136, "4,99", "Puntuación"},
};

// Every caption ends short of its figure, and every figure short of the box's edge.
std::vector<Cabida> cabidasrotulos() {
    std::vector<Cabida> textos;
    for (const Linea& l : lineas)
        textos.push_back({QString::fromUtf8(l.texto), QSize(l.leftfigura - leftrotulos - separacion, alto)});
    return textos;
}

std::vector<Cabida> cabidasfiguras() {
    std::vector<Cabida> textos;
    for (const Linea& l : lineas)
        textos.push_back({QString::fromLatin1(l.masancha), QSize(bordefiguras - l.leftfigura, alto)});
    return textos;
}

}  // namespace

TForm5::TForm5() : QWidget(nullptr, Qt::Tool) {
    setWindowTitle(QStringLiteral("Estadísticas"));
    ponerfuenteventana(*this);
    // The figures keep the window's face, which shows their colour best; the captions give way.
    encajarfuente(*this, cabidasfiguras());
    const QFont letrarotulos = fuentequecabe(font(), cabidasrotulos());
    for (const Linea& l : lineas) {
        QLabel* titulo = rotulo(*this, l.nombre, leftrotulos, l.top, l.texto);
        titulo->setFont(letrarotulos);
        titulo->adjustSize();
        auto* label = new RotuloEstatico(this);
        label->setObjectName(QString::fromLatin1(l.nombrefigura));
        hacercifra(*label, l.nombreaccesible);
        // Wide enough for any figure up to the box's edge, so a new figure repaints only its label
        // and never resizes it. The learner's score stands a pixel lower than its caption.
        const int top = l.figura == Figura::egpuntuacion ? l.top + 1 : l.top;
        label->setGeometry(l.leftfigura, top, bordefiguras - l.leftfigura, label->fontMetrics().height());
        valores_[static_cast<std::size_t>(l.figura)] = label;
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
    QLabel* label = valor(figura);
    const bool avisar = QAccessible::isActive();  // a screen reader hears the change
    const QString antes = avisar ? label->text() : QString();
    label->setText(aqt(texto));
    if (avisar) avisarcifra(*label, antes);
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
