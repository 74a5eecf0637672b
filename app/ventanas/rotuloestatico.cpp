/*
 * Keeps a ready glyph run for the label's text and draws it at each paint. paintEvent() compares
 * text and font with those last laid out and calls disponer() only when either differs.
 */
#include "app/ventanas/rotuloestatico.h"

#include <QPainter>

void RotuloEstatico::disponer() {
    // A new text alone keeps the raw font and heights.
    if (!crudo_.isValid() || letra_ != font()) {
        letra_ = font();
        crudo_ = QRawFont::fromFont(letra_);
        const QFontMetricsF medidas(letra_);
        ascenso_ = medidas.ascent();
        descenso_ = medidas.descent();
    }
    dispuesto_ = text();
    const QList<quint32> indices = crudo_.glyphIndexesForString(dispuesto_);
    const QList<QPointF> avances = crudo_.advancesForGlyphIndexes(indices);
    QList<QPointF> posiciones;
    posiciones.reserve(indices.size());
    qreal x = 0;
    for (const QPointF& avance : avances) {
        // Each glyph starts where the advances before it end: 7, 7 and 3 give x = 0, 7 and 14.
        posiciones.append(QPointF(x, 0));
        x += avance.x();
    }
    glifos_.setRawFont(crudo_);
    glifos_.setGlyphIndexes(indices);
    glifos_.setPositions(posiciones);
}

void RotuloEstatico::paintEvent(QPaintEvent*) {
    if (dispuesto_ != text() || letra_ != font()) disponer();
    QPainter pintor(this);
    pintor.setPen(palette().color(foregroundRole()));
    // Centred in height as a label centres its line: by the font's unrounded ascent and descent.
    const QRect dentro = contentsRect();
    // In a height of 20, ascent 11 and descent 3 leave 3 above, so the baseline lies 14 down.
    const qreal arriba = dentro.top() + (dentro.height() - ascenso_ - descenso_) / 2;
    pintor.drawGlyphRun(QPointF(dentro.left(), arriba + ascenso_), glifos_);
}
