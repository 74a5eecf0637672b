/*
 * Builds the about window in two stages and asks for the activation back whenever it loses it
 * while shown. The constructor sets only the frame, its place and its black background; the first
 * showing makes the children, and later ones reuse them because accepting merely hides the window.
 * Creation order is stacking order: the picture lies at the bottom, the text over it, then the
 * black strip with the link and the button on top.
 */
#include "app/ventanas/acerca.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "app/ajustes.h"
#include "app/ventanas/accesibles.h"
#include "app/ventanas/dibujoqt.h"
#include "app/ventanas/enlaceweb.h"
#include "app/ventanas/recorridoteclado.h"

namespace {

// The memo's bold "MS Sans Serif" at 10 points, smaller when the stand-in font would cut a line.
QFont letraquecabe(const QString& texto, int ancho) {
    QFont letra(QStringLiteral("MS Sans Serif"), 10);
    letra.setBold(true);
    const QStringList lineas = texto.split(QLatin1Char('\n'));
    // Takes letra by reference and builds the metrics anew at each call, since a QFontMetrics does
    // not follow later changes to its font. The loop below goes down from 10 one point at a time
    // and settles for 6 even if a line is still too wide.
    const auto cabe = [&] {
        const QFontMetrics medidas(letra);
        for (const QString& linea : lineas)
            if (medidas.horizontalAdvance(linea) > ancho) return false;
        return true;
    };
    while (letra.pointSize() > 6 && !cabe()) letra.setPointSize(letra.pointSize() - 1);
    return letra;
}

QString textoacerca() {
    // The empty items become blank lines. letraquecabe splits the text at this same separator to
    // measure each line by itself.
    return QStringList{
        QString(),
        QStringLiteral("Programa desarrollado por %1 para la web")
            .arg(QString::fromUtf8(TECLARIO_DESARROLLADOR)),
        QString::fromUtf8(TECLARIO_SITIO),
        QString(),
        QStringLiteral("web : %1").arg(QString::fromUtf8(TECLARIO_WEB_PROGRAMA)),
        QStringLiteral("email : %1").arg(QString::fromUtf8(TECLARIO_CORREO_AUTOR)),
        QString(),
        QStringLiteral("Si tiene alguna duda contacte con el autor via e-mail"),
    }
        .join(QLatin1Char('\n'));
}
}  // namespace

TForm8::TForm8() : QWidget(nullptr, Qt::Tool) {
    setWindowTitle(QStringLiteral("Acerca de..."));
    setFixedSize(ancho, alto);
    move(211, 165);
    QPalette negro = palette();
    negro.setColor(QPalette::Window, Qt::black);
    setPalette(negro);
    setAutoFillBackground(true);
}

void TForm8::setVisible(bool visible) {
    // Image2 doubles as the mark that the content exists. The content is made before the base call
    // so that the window has its children by the time it appears.
    if (visible && !Image2) crearcontenido();
    QWidget::setVisible(visible);
}

void TForm8::crearcontenido() {
    Image2 = new QLabel(this);
    // Larger than the window, which clips it: at 423 by 249, 10 pixels are lost on the right, 4 at
    // the top and 4 at the bottom.
    Image2->setGeometry(0, -4, 433, 257);
    Image2->setPixmap(dibujosvg(":/imagenes/fondoacerca.svg", Image2->size(), Qt::black));

    Memo1 = new QPlainTextEdit(this);
    nombrarbarras(*Memo1);

    Memo1->setGeometry(40, 48, 377, 137);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    // Keeps the text out of the Tab order, and a click on it does not take the focus from the
    // button.
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Leaves 377 - 8 = 369 pixels for the widest line, the rest being the document's margins. With
    // wrapping and scroll bars off, a wider line would be cut with no way to reach its end.
    Memo1->setFont(letraquecabe(textoacerca(), Memo1->width() - 8));
    // The picture shows through the text, as on a transparent memo.
    Memo1->setStyleSheet(QStringLiteral("background: transparent; color: #00FF00;"));
    Memo1->viewport()->setAutoFillBackground(false);
    Memo1->setPlainText(textoacerca());

    Shape1 = new QWidget(this);
    Shape1->setGeometry(45, 208, 369, 33);
    Shape1->setStyleSheet(QStringLiteral("background: black;"));
    Shape1->setAttribute(Qt::WA_StyledBackground);

    const QString autor = QString::fromUtf8(TECLARIO_WEB_AUTOR);
    Label1 = new EnlaceWeb(QStringLiteral(" %1 ").arg(autor), autor, this);
    Label1->setGeometry(48, 210, 272, 26);
    Label1->setContentsMargins(0, 0, 0, 2);  // the stand-in face's line is taller: its descenders stay in
    QFont enlace(QStringLiteral("Arial"));
    enlace.setPixelSize(23);
    Label1->setFont(enlace);
    Label1->setStyleSheet(QStringLiteral("background: black; color: white;"));

    Button1 = new QPushButton(QStringLiteral("Aceptar"), this);
    Button1->setGeometry(318, 212, 89, 25);
    connect(Button1, &QPushButton::clicked, this, &TForm8::Button1Click);
    recorridoteclado(*this, {Label1, Button1});
    escapecierra(*this);
    Button1->setFocus();  // Enter, as a click, closes the window
}

void TForm8::Button1Click() {
    hide();
}

void TForm8::FormDeactivate() {
    // Asked after the other window has taken the activation, or it would take it back.
    QTimer::singleShot(0, this, [this] {
        // Tested when the timer fires, not when it is set: hiding the window deactivates it too,
        // and it must not ask for the activation then. With `this` as context, the call is dropped
        // if the window is destroyed first.
        if (isVisible()) activateWindow();
    });
}

bool TForm8::event(QEvent* evento) {
    // The event still goes on to QWidget, which has its own work to do on a deactivation.
    if (evento->type() == QEvent::WindowDeactivate) FormDeactivate();
    return QWidget::event(evento);
}
