#include "app/ventanas/enlaceweb.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

#include "app/ventanas/ayuda.h"

EnlaceWeb::EnlaceWeb(const QString& texto, const QString& direccion, QWidget* padre)
    : QLabel(texto, padre), direccion_(direccion) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(QStringLiteral("Página web del autor"));
}

void EnlaceWeb::mouseReleaseEvent(QMouseEvent* evento) {
    QLabel::mouseReleaseEvent(evento);
    if (rect().contains(evento->position().toPoint())) abrirweb(direccion_);
}

void EnlaceWeb::keyPressEvent(QKeyEvent* evento) {
    const int tecla = evento->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space)
        abrirweb(direccion_);
    else
        QLabel::keyPressEvent(evento);
}

// The text is drawn here as a plain label draws it: a label that takes the keyboard would lay it out
// as a document, lower by the document's margin, and cut its descenders. The style's focus frame is
// dark and all but lost on the black backdrop, so the frame is dotted in the text's own colour,
// round the text (the about window's button covers the label's right edge).
void EnlaceWeb::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    const QRect texto =
        style()->itemTextRect(fontMetrics(), contentsRect(), alignment(), isEnabled(), text());
    style()->drawItemText(&pintor, contentsRect(), alignment(), palette(), isEnabled(), text(),
                          foregroundRole());
    if (!hasFocus()) return;
    QPen punteado(palette().color(foregroundRole()), 1);
    punteado.setDashPattern({1, 1});
    pintor.setPen(punteado);
    pintor.drawRect(texto.adjusted(-1, -1, 0, 0) & rect().adjusted(0, 0, -1, -1));
}
