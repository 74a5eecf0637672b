#pragma once

#include <QLabel>
#include <QStaticText>

// A label of plain text laid out once per text, not at every paint: a plain label shapes its text
// again each time it is drawn, which the key captions (the guide marks move over them) and the
// live figures (several change at every keystroke) would pay at every key.
class RotuloEstatico : public QLabel {
  public:
    explicit RotuloEstatico(QWidget* padre) : QLabel(padre) {}
    RotuloEstatico(const QString& texto, QWidget* padre) : QLabel(texto, padre) {}

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    QStaticText dispuesto_;
};
