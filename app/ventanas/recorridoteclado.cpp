#include "app/ventanas/recorridoteclado.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

namespace {

// Enter on a button that holds the keyboard presses it, as Space does.
class IntroPulsa : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress) return false;
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return false;
        static_cast<QAbstractButton*>(objeto)->animateClick();
        return true;
    }
};

}  // namespace

void recorridoteclado(QWidget& ventana, std::initializer_list<QWidget*> controles) {
    auto* intro = new IntroPulsa(&ventana);
    QWidget* anterior = nullptr;
    for (QWidget* control : controles) {
        control->setFocusPolicy(Qt::TabFocus);
        if (qobject_cast<QAbstractButton*>(control)) control->installEventFilter(intro);
        if (anterior) QWidget::setTabOrder(anterior, control);
        anterior = control;
    }
}

void escapecierra(QWidget& ventana) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &ventana);
    QObject::connect(escape, &QShortcut::activated, &ventana, &QWidget::close);
}
