#include "app/ventanas/panel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

#include "app/ventanas/banner.h"
#include "app/ventanas/formularios.h"
#include "app/ventanas/paginaestatica.h"
#include "app/ventanas/principal.h"
#include "lessons/ventanas/dedos.h"
#include "results/ventanas/estadisticas.h"
#include "results/ventanas/final.h"

// The engine's ports to windows that do not exist yet when this one is created.
struct TForm2::Puertos {
    struct Reloj : RelojEstadisticas {
        void arrancar() override { Form5->arrancar(); }
        void parar() override { Form5->parar(); }
    } reloj;
    struct Guia : GuiaTeclas {
        void mostrarguia(std::uint16_t vk, std::uint8_t shift) override {
            Form4->guia().mostrarguia(vk, shift);
        }
        void ocultarguia(std::uint16_t vk) override { Form4->guia().ocultarguia(vk); }
        void colorearguia(Color color) override { Form4->guia().colorearguia(color); }
    } guia;
    struct Refresco : ::Refresco {
        void actualizarestadisticas() override { Form5->estadisticas.actualizarestadisticas(); }
    } refresco;
    struct Figuras : FigurasActuales {
        void borraractuales() override { Form5->estadisticas.borraractuales(); }
    } figuras;
    struct Final : VentanaFinal {
        void mostrar() override { Form7->fin.mostrar(); }
    } fin;
};

TForm2::TForm2()
    : QWidget(nullptr, Qt::Tool),
      puertos_(std::make_unique<Puertos>()),
      web(new PaginaEstatica(this)),
      Memo1(new MemoEjercicio(this)),
      explicacionqt(new PanelExplicacionQt(this, Memo1)),
      juegoqt(new PanelJuegoQt(this, Memo1)),
      motor(Form1->estado, PuertosMotor{*Memo1, *Form1, puertos_->reloj, puertos_->guia, juego,
                                        puertos_->refresco, puertos_->fin, Form1->destino}),
      inicio(Form1->estado, motor, *Memo1, juego, ejercicioactivo),
      explicacion(Form1->estado, *explicacionqt, inicio, juego, ejercicioactivo),
      juego(Form1->estado, *juegoqt, puertos_->figuras, azar_, ejercicioactivo) {
    setWindowTitle(QStringLiteral("Cuadro de Ejercicios"));
    setAttribute(Qt::WA_InputMethodEnabled);  // a dead key may reach the window itself
    motor.contaren(Form1->destino.cuenta);
    explicacionqt->ponerjuego(juegoqt);
    explicacionqt->conectar(explicacion);
    juegoqt->conectar(juego);
    web->setGeometry(8, 8, 521, 73);
    web->setFocusPolicy(Qt::NoFocus);
    Memo1->setGeometry(8, 88, 521, 249);
    Memo1->installEventFilter(this);
    connect(Memo1, &MemoEjercicio::pulsado, this, [this] { motor.Memo1MouseDown(); });

    move(0, Form1->height());
    resize(anchodiseno, altodiseno);
    mostrarexplicacion(0);
    // FormCreate
    resize(QApplication::primaryScreen()->geometry().width() - 256, altodiseno);
    cargarbanner(web);
}

TForm2::~TForm2() = default;

void TForm2::darfoco() {
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void TForm2::cargarfichero(const std::optional<std::string>& elegido) {
    inicio.cargarfichero(elegido);
    mostrartexto();
}

void TForm2::iniciarpractica(std::string texto) {
    inicio.iniciarpractica(std::move(texto));
    mostrartexto();
}

void TForm2::mostrartexto() {
    explicacionqt->mostrar(ControlExplicacion::Memo1, true);
    explicacionqt->mostrar(ControlExplicacion::pjuego, false);
    explicacionqt->mostrar(ControlExplicacion::lexplicacion, false);
    explicacionqt->mostrar(ControlExplicacion::pexplicacion, false);
    seguirsiguiente();
    darfoco();
}

void TForm2::repetirtexto(const std::string& ruta) {
    inicio.repetirtexto(ruta);
}

void TForm2::seguirsiguiente() {
    Form4->siguiente().avista(Memo1->isVisibleTo(this));
}

void TForm2::Memo1KeyPress(char& key) {
    motor.Memo1KeyPress(key);
}

void TForm2::Memo1KeyDown(std::uint16_t& key, std::uint8_t shift) {
    motor.Memo1KeyDown(key, shift);
}

void TForm2::Memo1KeyUp(std::uint16_t& key, std::uint8_t shift) {
    motor.Memo1KeyUp(key, shift);
}

bool TForm2::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Memo1) {
        switch (evento->type()) {
            case QEvent::KeyPress:
                repartirpulsacion(static_cast<QKeyEvent&>(*evento), *this);
                Form1->abrirmenu(static_cast<QKeyEvent&>(*evento));
                return true;
            case QEvent::KeyRelease:
                repartirliberacion(static_cast<QKeyEvent&>(*evento), *this);
                return true;
            case QEvent::InputMethod:
                repartircomposicion(static_cast<QInputMethodEvent&>(*evento), *this);
                return true;
            case QEvent::ShowToParent:
            case QEvent::HideToParent:
                // The explanation pages and the game hide the exercise text, Iniciar shows it.
                if (Form4) seguirsiguiente();
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// The main window asks the window manager for the keyboard and gets it a moment later: keys typed
// meanwhile arrive here, with no control of this window holding the focus, and would be lost.
void TForm2::keyPressEvent(QKeyEvent* evento) {
    Form1->darfoco();
    if (Form1->abrirmenu(*evento)) return;
    repartirpulsacion(*evento, *Form1);
}

void TForm2::keyReleaseEvent(QKeyEvent* evento) {
    repartirliberacion(*evento, *Form1);
}

void TForm2::inputMethodEvent(QInputMethodEvent* evento) {
    Form1->darfoco();
    repartircomposicion(*evento, *Form1);
}

void TForm2::closeEvent(QCloseEvent* evento) {
    evento->ignore();  // no command hides the exercise window
}

void TForm2::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    const QSize exterior = frameGeometry().size();
    Memo1->resize(exterior.width() - 23, exterior.height() - 120);
}
