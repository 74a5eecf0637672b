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

void EnlaceWeb::paintEvent(QPaintEvent* evento) {
    QLabel::paintEvent(evento);
    if (!hasFocus()) return;
    QStylePainter pintor(this);
    QStyleOptionFocusRect marco;
    marco.initFrom(this);
    marco.rect = rect().adjusted(1, 1, -1, -1);
    marco.backgroundColor = palette().color(backgroundRole());
    pintor.drawPrimitive(QStyle::PE_FrameFocusRect, marco);
}
