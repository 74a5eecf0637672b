#include "game/ventanas/paneljuego.h"

#include <QLabel>

#include "app/ventanas/formularios.h"
#include "app/ventanas/panel.h"
#include "app/ventanas/principal.h"
#include "game/juego.h"

PanelJuegoQt::PanelJuegoQt(QWidget* ventana, QWidget* memo) : QWidget(ventana), memo_(memo) {
    setGeometry(8, 88, 521, 249);
    hide();
    Timer1.setInterval(100);
}

void PanelJuegoQt::conectar(Juego& juego) {
    connect(&Timer1, &QTimer::timeout, this, [&juego] { juego.Timer1Timer(); });
}

void PanelJuegoQt::mostrar(ControlJuego control, bool visible) {
    switch (control) {
        case ControlJuego::pjuego:
            setVisible(visible);
            break;
        case ControlJuego::Memo1:
            memo_->setVisible(visible);
            break;
        case ControlJuego::pexplicacion:
            Form2->explicacionqt->setVisible(visible);
            break;
        case ControlJuego::lexplicacion:
            Form2->explicacionqt->lexplicacion->setVisible(visible);
            break;
        default:
            break;
    }
}

void PanelJuegoQt::pintarcolumna(std::int32_t, const Columna&) {}

void PanelJuegoQt::ponerpuntuacion(const std::string&) {}

void PanelJuegoQt::encenderreloj(bool encendido) {
    if (encendido)
        Timer1.start();
    else
        Timer1.stop();
}

std::int32_t PanelJuegoQt::velocidad() const {
    return 0;
}

void PanelJuegoQt::ajustarpanel() {
    resize(memo_->size());
}

void PanelJuegoQt::darfocoprincipal() {
    Form1->darfoco();
}
