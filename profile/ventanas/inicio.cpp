/*
 * Lays out the login window and passes the boxes' text, as UTF-16, to the session's acceso, then
 * shows the message that comes back with a refusal, a failure or a notice. After a successful
 * answer the button handlers do nothing more: hiding the window and emptying the boxes are
 * separate calls of the VistaInicio interface. conectar has to come after construction and before
 * the window is shown, since showing, painting, closing and the sign-in buttons all go through
 * sesion_.
 */
#include "profile/ventanas/inicio.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolButton>

#include "app/ajustes.h"
#include "app/ventanas/accesibles.h"
#include "app/ventanas/ayuda.h"
#include "app/ventanas/colorqt.h"
#include "app/ventanas/cuadros.h"
#include "app/ventanas/dibujoqt.h"
#include "app/ventanas/enlaceweb.h"
#include "app/ventanas/estiloventanas.h"
#include "app/ventanas/recorridoteclado.h"
#include "app/ventanas/retenerfoco.h"
#include "app/ventanas/textoqt.h"
#include "sesion/sesion.h"

namespace {

QLineEdit* caja(QWidget* padre, int top) {
    auto* edit = new QLineEdit(padre);
    edit->setGeometry(176, top, 225, 21);
    return edit;
}

// A refusal and a failure are said alike: the learner can only try again. A notice that came with
// a sign-in is shown too.
void avisarsinoentra(const Resultado<Entrada>& entrada) {
    if (entrada.estado == Entrada::rechazada || entrada.estado == Entrada::fallida ||
        entrada.estado == Entrada::avisada)
        avisar1252(entrada.mensaje);
}

}  // namespace

// Children are placed by pixel coordinates, which hold because the window's size is fixed as well.
// They all have this window as parent, so Qt deletes them with it.
TForm6::TForm6() : QWidget(nullptr, Qt::Tool) {
    setWindowTitle(QStringLiteral("Inicio de Sesión"));
    setFixedSize(ancho, alto);
    ponerfuenteventana(*this);

    Label1 = rotulo(*this, "Label1", 48, 56, "Nombre de usuario : ");
    Edit1 = caja(this, 56);
    Label2 = rotulo(*this, "Label2", 48, 88, "Contraseña de usuario :");
    Edit2 = caja(this, 83);
    Edit2->setEchoMode(QLineEdit::Password);
    Edit1->setAccessibleName(QStringLiteral("Nombre de usuario"));
    Edit2->setAccessibleName(QStringLiteral("Contraseña de usuario"));

    Memo1 = new QPlainTextEdit(this);
    nombrarbarras(*Memo1);
    Memo1->setGeometry(40, 120, 129, 73);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setReadOnly(true);
    // Read-only text would still take the focus on a click; this keeps it in the boxes and
    // buttons.
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Qt's own margin would shift the text inward and take room from the 129 by 73 box.
    Memo1->document()->setDocumentMargin(0);
    QPalette paletamemo = Memo1->palette();
    paletamemo.setColor(QPalette::Base, Qt::white);
    paletamemo.setColor(QPalette::Text, Qt::blue);
    Memo1->setPalette(paletamemo);
    // The label has to end 2 pixels before Edit2: from 48 to 176 that leaves 126 pixels of width,
    // and 21 of height.
    encajarfuente(*Label2, {{Label2->text(), QSize(Edit2->x() - Label2->x() - 2, Edit2->height())}});
    Label2->adjustSize();

    Button1 = boton(176, 120, 97, "&Aceptar", "siguiente",
                    "Pulsa aqui para entrar con tu nombre de usuario y contraseña");
    Button2 = boton(280, 120, 121, "&Nuevo usuario", "sesion", "Añade un nuevo usuario pulsando aquí");
    SpeedButton2 = boton(176, 160, 97, "Ver ayuda", "ayuda", "Pulsa aquí para ver la ayuda");
    SpeedButton1 = boton(280, 160, 121, "Cerrar programa", "salir", "Pulsa para cerrar el programa");
    connect(Button1, &QToolButton::clicked, this, &TForm6::Button1Click);
    connect(Button2, &QToolButton::clicked, this, &TForm6::Button2Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm6::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, [] { abrirayuda(); });
    // Enter in either box acts as "&Aceptar" and goes no further.
    connect(Edit1, &QLineEdit::returnPressed, this, &TForm6::Button1Click);
    connect(Edit2, &QLineEdit::returnPressed, this, &TForm6::Button1Click);

    auto* Shape1 = new QWidget(this);
    Shape1->setGeometry(40, 208, 377, 33);
    // A plain child widget does not paint its palette's background by itself; without this the
    // black band would not appear.
    Shape1->setAutoFillBackground(true);
    QPalette negro = Shape1->palette();
    negro.setColor(QPalette::Window, Qt::black);
    Shape1->setPalette(negro);
    const QString autor = QString::fromUtf8(TECLARIO_WEB_AUTOR);
    // Created after Shape1 and with the same parent, so it is stacked above the black band.
    Label3 = new EnlaceWeb(autor, autor, this);
    Label3->setGeometry(96, 210, 272, 26);
    Label3->setContentsMargins(0, 0, 0, 2);  // the stand-in face's line is taller: its descenders stay in
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(23);
    Label3->setFont(arial);
    QPalette blanco = Label3->palette();
    blanco.setColor(QPalette::WindowText, Qt::white);
    Label3->setPalette(blanco);

    recorridoteclado(*this, {Edit1, Edit2, Button1, Button2, SpeedButton2, SpeedButton1, Label3});
    escapecierra(*this);
    new RetenerFoco(*this);
    // Centres on the whole primary screen, panels included. On a 1920 by 1080 screen at the origin
    // the centres are (959, 539) and (211, 123), so the window goes to (748, 416).
    move(QApplication::primaryScreen()->geometry().center() - rect().center());
}

QToolButton* TForm6::boton(int left, int top, int ancho, const char* texto, const char* dibujo,
                           const char* pista) {
    auto* b = new QToolButton(this);
    b->setGeometry(left, top, ancho, 33);
    b->setText(QString::fromUtf8(texto));
    b->setIcon(iconosvg(QStringLiteral("botones/") + QString::fromLatin1(dibujo)));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setToolTip(QString::fromUtf8(pista));
    return b;
}

// The hint for a first visit is the store's: in the classroom the teacher makes the accounts.
void TForm6::conectar(Sesion& sesion) {
    // Only the address is kept, so the session must live as long as this window can be shown or
    // clicked.
    sesion_ = &sesion;
    Memo1->setPlainText(aqt(sesion.perfil.textoprimeravez()));
    // A plain-text memo lays its lines out a few pixels wider than their advance (the caret's room).
    encajarfuente(*Memo1, {{Memo1->toPlainText(), Memo1->size() - QSize(4, 0)}});
}

void TForm6::mostrar() {
    // Asked for again at each showing, because the session decides what closing means at that
    // moment.
    SpeedButton1->setText(aqt(sesion_->acceso.textocerrar()));
    show();
    raise();
    activateWindow();
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm6::vaciarcajas() {
    Edit1->clear();
    Edit2->clear();
}

void TForm6::Button1Click() {
    avisarsinoentra(
        sesion_->acceso.Button1Click(Edit1->text().toStdU16String(), Edit2->text().toStdU16String()));
}

void TForm6::Button2Click() {
    avisarsinoentra(
        sesion_->acceso.Button2Click(Edit1->text().toStdU16String(), Edit2->text().toStdU16String()));
}

void TForm6::SpeedButton1Click() {
    sesion_->acceso.cerrar();
}

void TForm6::ocultar() {
    hide();
}

void TForm6::paintEvent(QPaintEvent*) {
    // The target rectangle is larger than the 423 by 247 window: it reaches 4 pixels above it, 42
    // past its right edge and 6 below it.
    pintarfondo(*this, ":/imagenes/fondoinicio.svg", QRectF(0, -4, 465, 257));
    // Keeps the button's text current while the window stays visible. Qt ignores a text equal to
    // the present one, so this does not set off an endless round of repaints.
    SpeedButton1->setText(aqt(sesion_->acceso.textocerrar()));
}

// The close request itself is always refused: the window hides, or the program ends.
void TForm6::closeEvent(QCloseEvent* evento) {
    evento->ignore();
    sesion_->acceso.cerrar();
}
