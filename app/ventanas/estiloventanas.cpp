#include "app/ventanas/estiloventanas.h"

#include "app/ventanas/dibujoqt.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cmath>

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

namespace {

// Measured in fractions of a pixel, as the text is laid out. Several lines are reckoned as a
// desktop that hints the face draws them, each line's ascent and descent rounded up to whole
// pixels: five lines of 13.97 pixels may take 75.
bool caben(const QFont& fuente, const std::vector<Cabida>& textos) {
    const QFontMetricsF medidas(fuente);
    const qreal lineaentera = std::ceil(medidas.ascent()) + std::ceil(medidas.descent());
    return std::all_of(textos.begin(), textos.end(), [&](const Cabida& t) {
        const int ancho = t.envuelve ? t.caja.width() : 100000;
        const int banderas = Qt::TextShowMnemonic | (t.envuelve ? Qt::TextWordWrap : 0);
        const QSizeF ocupa = medidas.boundingRect(QRectF(0, 0, ancho, 100000), banderas, t.texto).size();
        const int lineas = qRound(ocupa.height() / medidas.lineSpacing());
        const qreal alto = lineas > 1 ? lineas * lineaentera : ocupa.height();
        return ocupa.width() <= t.caja.width() && alto <= t.caja.height();
    });
}

// Half a point smaller, or a pixel for a font sized in pixels; false at the smallest.
bool achicar(QFont& fuente) {
    if (fuente.pixelSize() > 0) {
        if (fuente.pixelSize() <= 8) return false;
        fuente.setPixelSize(fuente.pixelSize() - 1);
        return true;
    }
    if (fuente.pointSizeF() <= 6) return false;
    fuente.setPointSizeF(fuente.pointSizeF() - 0.5);
    return true;
}

}  // namespace

QFont fuentequecabe(QFont fuente, const std::vector<Cabida>& textos) {
    if (caben(fuente, textos)) return fuente;
    fuente.setStretch(QFont::Condensed);
    while (!caben(fuente, textos) && achicar(fuente)) {
    }
    return fuente;
}

void encajarfuente(QWidget& control, const std::vector<Cabida>& textos) {
    control.setFont(fuentequecabe(control.font(), textos));
}

QLabel* rotulo(QWidget& padre, const char* nombre, int left, int top, const char* texto) {
    auto* label = new QLabel(QString::fromUtf8(texto), &padre);
    label->setObjectName(QString::fromLatin1(nombre));
    label->move(left, top);
    label->adjustSize();
    return label;
}

QLabel* rotulo(QWidget& padre, const char* nombre, const QRect& sitio, const char* texto) {
    QLabel* label = rotulo(padre, nombre, sitio.left(), sitio.top(), texto);
    label->setGeometry(sitio);
    return label;
}

void pintarfondo(QWidget& ventana, const char* recurso, const QRectF& marco) {
    QPainter pintor(&ventana);
    pintor.fillRect(ventana.rect(), Qt::white);
    pintor.drawPixmap(marco.topLeft(), dibujosvg(recurso, marco.size().toSize()));
}
