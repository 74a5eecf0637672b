/*
 * Shows the result of a finished exercise and holds the user there until a button is chosen.
 * mostrarventana starts the key delay and shows the window; each paint then calls the session's
 * FormPaint, and the figures, the verdict and the state of Button1 are set through the overridden
 * methods. Key presses on the buttons pass through eventFilter, which asks teclasveredicto whether
 * they may act. Showing, painting and filtering all use sesion_, so conectar must come before the
 * window is shown.
 */
#include "results/ventanas/final.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "app/ventanas/accesibles.h"
#include "app/ventanas/cuadros.h"
#include "app/ventanas/estiloventanas.h"
#include "app/ventanas/retenerfoco.h"
#include "app/ventanas/teclasqt.h"
#include "app/ventanas/textoqt.h"
#include "sesion/sesion.h"

namespace {

struct Sitio {
    EtiquetaFinal etiqueta;
    const char* nombre;
    QRect sitio;  // a figure line may reach the framed box's line
    const char* nombreaccesible;
    const char* texto;  // the design caption, until the first paint fills it
};

const Sitio sitios[] = {
    {EtiquetaFinal::Label2, "Label2", {20, 240, 36, 24}, "Lección", ""},
    {EtiquetaFinal::Label3, "Label3", {80, 88, 170, 16}, "Aciertos", "Aciertos : "},
    {EtiquetaFinal::Label4, "Label4", {80, 104, 170, 16}, "Errores", "Errores : "},
    {EtiquetaFinal::Label5,
     "Label5",
     {80, 120, 170, 16},
     "Pulsaciones por segundo",
     "Pulsaciones/Segundo : "},
    {EtiquetaFinal::Label6, "Label6", {80, 136, 170, 16}, "Puntuación", "Puntuación : "},
};

// The longest line each figure label can show: an exercise holds at most 10,500 characters, and
// the figures with decimals are cut to four characters.
const char* const maslargas[] = {"Aciertos : 99999", "Errores : 99999", "Pulsaciones/Segundo : 9999",
                                 "Puntuacion : 4,99", "Puntuación : "};

// Space or Enter presses the button that has the keyboard, once the keys may act.
QPushButton* boton(QWidget* padre, const char* texto, int left, int ancho) {
    auto* b = new QPushButton(QString::fromUtf8(texto), padre);
    b->setGeometry(left, 304, ancho, 17);
    b->setAutoDefault(true);
    return b;
}

}  // namespace

TForm7::TForm7() : QWidget(nullptr, Qt::Dialog) {
    setWindowTitle(QStringLiteral("Lección finalizada"));
    setFixedSize(ancho, alto);
    ponerfuenteventana(*this);
    std::vector<Cabida> lineas;
    // Row 1 is Label3, a 170 by 16 figure line; row 0 is the 36 by 24 lesson number box and would
    // be the wrong measure.
    for (const char* linea : maslargas) lineas.push_back({QString::fromUtf8(linea), sitios[1].sitio.size()});
    encajarfuente(*this, lineas);
    for (const Sitio& s : sitios) {
        QLabel* label = rotulo(*this, s.nombre, s.sitio, s.texto);
        hacercifra(*label, s.nombreaccesible);
        etiquetas_[static_cast<std::size_t>(s.etiqueta)] = label;
    }
    etiqueta(EtiquetaFinal::Label2)->setFont(fuentenumero(font()));

    Label1 = new QPlainTextEdit(this);
    nombrarbarras(*Label1);
    Label1->setGeometry(80, 200, 161, 65);
    Label1->setFrameShape(QFrame::NoFrame);
    Label1->setReadOnly(true);
    // Neither Tab nor a click can move the keyboard into the memo, so it stays with the buttons.
    Label1->setFocusPolicy(Qt::NoFocus);
    Label1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Label1->document()->setDocumentMargin(0);
    QFont trece = font();
    trece.setPixelSize(13);
    Label1->setFont(trece);
    QPalette blanco = Label1->palette();
    blanco.setColor(QPalette::Base, Qt::white);
    Label1->setPalette(blanco);

    Button2 = boton(this, "&Repetir lección", 16, 107);
    Button1 = boton(this, "&Siguiente lección >>", 136, 115);
    // The text keeps clear of the buttons' frames: a few pixels each side.
    const QFont letrabotones = fuentequecabe(font(), {{Button2->text(), Button2->size() - QSize(8, 2)},
                                                      {Button1->text(), Button1->size() - QSize(8, 2)}});
    // One font for both, chosen to fit 99 by 15 pixels on Button2 and 107 by 15 on Button1.
    for (QPushButton* b : {Button1, Button2}) b->setFont(letrabotones);
    // The filter sees a button's key events before the button does, which is what lets a press be
    // dropped.
    for (QPushButton* b : {Button1, Button2}) b->installEventFilter(this);

    new RetenerFoco(*this);
    move(QApplication::primaryScreen()->geometry().center() - rect().center());
}

void TForm7::conectar(Sesion& sesion) {
    sesion_ = &sesion;
    connect(Button1, &QPushButton::clicked, this, [this] { avisarsifalla(sesion_->fin.Button1Click()); });
    connect(Button2, &QPushButton::clicked, this, [this] { avisarsifalla(sesion_->fin.Button2Click()); });
}

void TForm7::mostrarventana() {
    // Comes before show, so that no key can reach the window while an older opening time is still
    // in force.
    sesion_->teclasveredicto.abierta();
    show();
    raise();
    activateWindow();
}

void TForm7::ocultarventana() {
    hide();
}

void TForm7::ponertexto(EtiquetaFinal e, const std::string& texto) {
    etiqueta(e)->setText(aqt(texto));
}

void TForm7::ponerveredicto(const std::string& linea) {
    // setPlainText rebuilds the document and brings on a repaint, so the same verdict arriving
    // again leaves the memo untouched.
    if (Label1->toPlainText() != aqt(linea)) Label1->setPlainText(aqt(linea));
}

void TForm7::habilitarsiguiente(bool habilitado) {
    Button1->setEnabled(habilitado);
}

// The core counts the paints: only the first after the window is shown folds the exercise in.
void TForm7::paintEvent(QPaintEvent*) {
    pintarfondo(*this, ":/imagenes/fondofinal.svg", QRectF(0, 0, 265, 329));
    sesion_->fin.FormPaint();
}

void TForm7::closeEvent(QCloseEvent* evento) {
    // An accepted close event would hide the window; ignoring it leaves that to ocultarventana.
    evento->ignore();
}

bool TForm7::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const auto& tecla = static_cast<QKeyEvent&>(*evento);
        // Returning true ends the event here: a plain Space 200 ms after opening never reaches the
        // button, while one at 600 ms, if not a repeat, goes on to it.
        if (!sesion_->teclasveredicto.actua(tecla.isAutoRepeat(), conjuntoshift(tecla, codigovirtual(tecla))))
            return true;
    }
    return QWidget::eventFilter(objeto, evento);
}
