#pragma once

#include <QFont>

#include "app/formato.h"

// The font dialog dialogofuente: Qt's own font dialog, which has no colour, with a colour list
// added below it. It keeps the face and style chosen last between openings and is preset with the
// size and colour it is given; after a cancel it answers what it held before.
class DialogoFuenteQt : public DialogoFuente {
  public:
    Fuente mostrar(std::int32_t tamano, Color color) override;

  private:
    QFont fuente_{QStringLiteral("MS Sans Serif")};
};

// One colour dialog, opened on the colour it is given; a cancel answers that colour again.
class SelectorColorQt : public SelectorColor {
  public:
    explicit SelectorColorQt(const char* titulo) : titulo_(titulo) {}
    Color elegir(Color inicial) override;

  private:
    const char* titulo_;
};
