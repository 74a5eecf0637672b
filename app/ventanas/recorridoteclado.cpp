#include "app/ventanas/recorridoteclado.h"

#include <QAbstractButton>
#include <QApplication>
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
        static_cast<QAbstractButton*>(objeto)->click();  // at once: the keys after it find its outcome
        return true;
    }
};

// Asked as the window hides: it still holds the activation, or (where the platform takes it at
// once) no window of the program does.
class DevolverTeclado : public QObject {
  public:
    DevolverTeclado(QWidget& ventana, std::function<void()> darfoco)
        : QObject(&ventana), ventana_(ventana), darfoco_(std::move(darfoco)) {
        ventana.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto != &ventana_ || evento->type() != QEvent::Hide) return false;
        const QWidget* activa = QApplication::activeWindow();
        if (!activa || activa == &ventana_) darfoco_();
        return false;
    }

  private:
    QWidget& ventana_;
    std::function<void()> darfoco_;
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

void devolverteclado(QWidget& ventana, std::function<void()> darfoco) {
    new DevolverTeclado(ventana, std::move(darfoco));
}
