/*
 * Builds the window that shows stored lesson figures and passes its buttons on to the session. A
 * table gives each label its place and first caption, and the constructor turns it into labels
 * kept by their enum value. Later text comes in through ponertexto, while clicks go out to the
 * session's estadleccion, so conectar has to run before a button can do anything.
 */
#include "results/ventanas/estadleccion.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

#include "app/ventanas/accesibles.h"
#include "app/ventanas/cuadros.h"
#include "app/ventanas/estiloventanas.h"
#include "app/ventanas/recorridoteclado.h"
#include "app/ventanas/retenerfoco.h"
#include "app/ventanas/textoqt.h"
#include "sesion/sesion.h"

namespace {

struct Sitio {
    EtiquetaLeccion etiqueta;
    const char* nombre;
    QRect sitio;  // a figure line may reach the framed box's line
    const char* nombreaccesible;
    const char* texto;  // the design caption, until the window is first filled
};

const Sitio sitios[] = {
    {EtiquetaLeccion::Label1, "Label1", {80, 88, 170, 16}, "Aciertos", "Aciertos : "},
    {EtiquetaLeccion::Label2, "Label2", {80, 104, 170, 16}, "Errores", "Errores : "},
    {EtiquetaLeccion::Label3,
     "Label3",
     {80, 120, 170, 16},
     "Pulsaciones por segundo",
     "Pulsaciones/Segundo : "},
    {EtiquetaLeccion::Label4, "Label4", {80, 136, 170, 16}, "Puntuación", "Puntuación : "},
    {EtiquetaLeccion::Label5, "Label5", {20, 240, 36, 24}, "Lección", ""},
};

// The longest line each figure label can show: the learner's totals take every digit of a 32-bit
// count, a lesson never finished says so, and the figures with decimals are cut to four characters.
const char* const maslargas[] = {"Aciertos : 2147483647", "Errores : 2147483647",
                                 "Pulsaciones/Segundo : sin datos", "Puntuación : sin datos",
                                 "Pulsaciones/Segundo : 9,99"};

QToolButton* boton(QWidget* padre, const char* texto, int top) {
    auto* b = new QToolButton(padre);
    b->setText(QString::fromUtf8(texto));
    b->setGeometry(96, top, 121, 17);
    b->setAutoRaise(true);
    return b;
}

}  // namespace

TForm10::TForm10() : QWidget(nullptr, Qt::Tool) {
    setWindowTitle(QStringLiteral("Estadísticas de la lección"));
    setFixedSize(ancho, alto);
    ponerfuenteventana(*this);
    std::vector<Cabida> lineas;
    // Labels 1 to 4 share one size, 170 by 16, so the first row's stands for them all; Label5 is
    // smaller and stays out of the measure.
    for (const char* linea : maslargas) lineas.push_back({QString::fromUtf8(linea), sitios[0].sitio.size()});
    encajarfuente(*this, lineas);
    for (const Sitio& s : sitios) {
        QLabel* label = rotulo(*this, s.nombre, s.sitio, s.texto);
        hacercifra(*label, s.nombreaccesible);
        // Stored by enum value, not by table row, so etiqueta finds the right label whatever the
        // order of the table.
        etiquetas_[static_cast<std::size_t>(s.etiqueta)] = label;
    }
    // Label5 alone gets the 19-pixel bold font; its box is 24 pixels high, against 16 for the
    // others.
    etiqueta(EtiquetaLeccion::Label5)->setFont(fuentenumero(font()));

    SpeedButton1 = boton(this, "Siguiente lección -->", 200);
    SpeedButton2 = boton(this, "<-- Lección anterior", 224);
    SpeedButton3 = boton(this, "Cerrar ventana", 248);
    recorridoteclado(*this, {SpeedButton1, SpeedButton2, SpeedButton3});
    escapecierra(*this);

    new RetenerFoco(*this);
    // Centres the window, which needs the fixed size set above: on a 1920 by 1080 screen at the
    // origin, (959, 539) minus (132, 144) puts the corner at (827, 395).
    move(QApplication::primaryScreen()->geometry().center() - rect().center());
}

void TForm10::conectar(Sesion& sesion) {
    sesion_ = &sesion;
    // The lambda reads sesion_ when the click comes. Each call of conectar adds connections, so a
    // second call would make one click act twice.
    connect(SpeedButton1, &QToolButton::clicked, this,
            [this] { avisarsifalla(sesion_->estadleccion.SpeedButton1Click()); });
    connect(SpeedButton2, &QToolButton::clicked, this,
            [this] { avisarsifalla(sesion_->estadleccion.SpeedButton2Click()); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { sesion_->estadleccion.SpeedButton3Click(); });
}

void TForm10::mostrarventana() {
    show();
    raise();
    activateWindow();
}

void TForm10::ocultarventana() {
    hide();
}

void TForm10::ponertexto(EtiquetaLeccion e, const std::string& texto) {
    etiqueta(e)->setText(aqt(texto));
}

void TForm10::paintEvent(QPaintEvent*) {
    pintarfondo(*this, ":/imagenes/fondoestadleccion.svg", QRectF(0, 0, 265, 289));
}
