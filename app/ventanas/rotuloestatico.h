#pragma once

#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>

// A label of plain text whose glyphs are looked up once per text, not shaped at every paint: the
// live figures (several change at every keystroke) are digits and a decimal comma, which no font
// kerns or joins, so their glyphs stand one after the other by their advances, as a plain label
// draws them, without the cost of laying the text out.
class RotuloEstatico : public QLabel {
  public:
    explicit RotuloEstatico(QWidget* padre) : QLabel(padre) {}

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    void disponer();

    QFont letra_;  // the font the glyphs and the heights below were taken from
    QRawFont crudo_;
    qreal ascenso_ = 0, descenso_ = 0;  // unrounded, as a label centres its line by them
    QString dispuesto_;
    QGlyphRun glifos_;
};
