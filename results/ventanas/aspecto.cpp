/*
 * Shared look of the result windows: their font, the larger number font, captions placed by their
 * top left corner, and the painted background.
 */
#include "results/ventanas/aspecto.h"

#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

void ponerfuenteventana(QWidget& ventana) {
    QFont fuente(QStringLiteral("MS Sans Serif"));
    fuente.setPointSize(8);
    ventana.setFont(fuente);
}

QFont fuentenumero(const QFont& base) {
    QFont grande = base;
    grande.setPixelSize(19);
    grande.setBold(true);
    return grande;
}

QLabel* rotulo(QWidget& padre, const char* nombre, int left, int top, const char* texto) {
    auto* label = new QLabel(QString::fromUtf8(texto), &padre);
    label->setObjectName(QString::fromLatin1(nombre));
    label->move(left, top);
    // Fits the label to its text in the font it has now; a later font change needs another
    // adjustSize.
    label->adjustSize();
    return label;
}

void pintarfondo(QWidget& ventana, const char* recurso, const QRectF& marco) {
    QPainter pintor(&ventana);
    pintor.fillRect(ventana.rect(), Qt::white);
    QSvgRenderer(QString::fromLatin1(recurso)).render(&pintor, marco);
}
