#include "app/ventanas/enlaceweb.h"

#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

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
// as a document, lower by the document's margin, and cut its descenders.
void EnlaceWeb::paintEvent(QPaintEvent*) {
    QStylePainter pintor(this);
    pintor.drawItemText(contentsRect(), alignment(), palette(), isEnabled(), text(), foregroundRole());
    if (!hasFocus()) return;
    QStyleOptionFocusRect marco;
    marco.initFrom(this);
    marco.rect = rect().adjusted(1, 1, -1, -1);
    marco.backgroundColor = palette().color(backgroundRole());
    pintor.drawPrimitive(QStyle::PE_FrameFocusRect, marco);
}
