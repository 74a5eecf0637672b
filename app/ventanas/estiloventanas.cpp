#include "app/ventanas/estiloventanas.h"

#include "app/ventanas/dibujoqt.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <algorithm>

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

void encajarfuente(QWidget& control, const QStringList& lineas, int ancho) {
    QFont fuente = control.font();
    const auto anchura = [&] {
        int mayor = 0;
        for (const QString& linea : lineas)
            mayor = std::max(mayor, QFontMetrics(fuente).horizontalAdvance(linea));
        return mayor;
    };
    while (anchura() > ancho && fuente.pointSizeF() > 5) fuente.setPointSizeF(fuente.pointSizeF() - 0.5);
    control.setFont(fuente);
}

QLabel* rotulo(QWidget& padre, const char* nombre, int left, int top, const char* texto) {
    auto* label = new QLabel(QString::fromUtf8(texto), &padre);
    label->setObjectName(QString::fromLatin1(nombre));
    label->move(left, top);
    label->adjustSize();
    return label;
}

void pintarfondo(QWidget& ventana, const char* recurso, const QRectF& marco) {
    QPainter pintor(&ventana);
    pintor.fillRect(ventana.rect(), Qt::white);
    pintor.drawPixmap(marco.topLeft(), dibujosvg(recurso, marco.size().toSize()));
}
