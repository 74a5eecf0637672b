#pragma once

#include <QSvgRenderer>
#include <QWidget>

// A picture of the resources drawn stretched into its frame, clipped to it, with its transparent
// parts showing what lies beneath. It lets mouse clicks through to the controls under it.
class DibujoQt : public QWidget {
  public:
    DibujoQt(QWidget* padre, const char* recurso, QRect marco);

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    QSvgRenderer dibujo_;
};
