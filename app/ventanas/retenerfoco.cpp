/*
 * Marks its window with a property and, after each deactivation, queues a check that raises and
 * activates the window again unless one of its exceptions applies.
 */
#include "app/ventanas/retenerfoco.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {
// Set on the window of each instance, so that recuperar() recognises another such window and
// yields to it.
const char* const propiedad = "retienefoco";
}

RetenerFoco::RetenerFoco(QWidget& ventana) : QObject(&ventana), ventana_(ventana) {
    ventana.setProperty(propiedad, true);
    ventana.installEventFilter(this);
}

bool RetenerFoco::eventFilter(QObject* objeto, QEvent* evento) {
    // The window that takes the activation is known only once the deactivation is over.
    if (objeto == &ventana_ && evento->type() == QEvent::WindowDeactivate)
        QTimer::singleShot(0, this, &RetenerFoco::recuperar);
    return QObject::eventFilter(objeto, evento);
}

void RetenerFoco::recuperar() {
    if (!ventana_.isVisible() || ventana_.isActiveWindow() || QApplication::activeModalWidget()) return;
    const QWidget* activa = QApplication::activeWindow();
    if (activa && activa->property(propiedad).toBool()) return;
    ventana_.raise();
    ventana_.activateWindow();
}
