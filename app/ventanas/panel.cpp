#include "app/ventanas/panel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

#include "app/ventanas/accesibles.h"
#include "app/ventanas/banner.h"
#include "app/ventanas/paginaestatica.h"
#include "sesion/sesion.h"

TForm2::TForm2()
    : QWidget(nullptr, Qt::Tool),
      web(new PaginaEstatica(this)),
      Memo1(new MemoEjercicio(this)),
      explicacionqt(new PanelExplicacionQt(this, Memo1)),
      juegoqt(new PanelJuegoQt(this, Memo1)) {
    setWindowTitle(QStringLiteral("Cuadro de Ejercicios"));
    setAttribute(Qt::WA_InputMethodEnabled);  // a dead key may reach the window itself
    explicacionqt->ponerjuego(juegoqt);
    juegoqt->ponerexplicacion(explicacionqt);
    web->setGeometry(8, 8, 521, 73);
    web->setFocusPolicy(Qt::NoFocus);
    nombrarbarras(*web);
    Memo1->setGeometry(8, 88, 521, 249);
    Memo1->installEventFilter(this);

    resize(anchodiseno, altodiseno);
    // FormCreate
    resize(QApplication::primaryScreen()->geometry().width() - 256, altodiseno);
    cargarbanner(web);
}

TForm2::~TForm2() = default;

void TForm2::conectar(Sesion& sesion, MenusPrincipal& menus) {
    sesion_ = &sesion;
    menus_ = &menus;
    teclas_ = std::make_unique<TeclasSesion>(sesion, TeclasSesion::Receptor::ejercicio);
    teclasprincipal_ = std::make_unique<TeclasSesion>(sesion, TeclasSesion::Receptor::principal);
    explicacionqt->conectar(sesion.explicacion);
    juegoqt->conectar(sesion, menus);
    connect(Memo1, &MemoEjercicio::pulsado, this, [this] { sesion_->motor.Memo1MouseDown(); });
}

void TForm2::darfoco() {
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

bool TForm2::textoavista() const {
    return Memo1->isVisibleTo(this);
}

bool TForm2::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Memo1) {
        switch (evento->type()) {
            case QEvent::KeyPress:
                repartirpulsacion(static_cast<QKeyEvent&>(*evento), *teclas_);
                menus_->atajo(static_cast<QKeyEvent&>(*evento));
                return true;
            case QEvent::KeyRelease:
                repartirliberacion(static_cast<QKeyEvent&>(*evento), *teclas_);
                return true;
            case QEvent::InputMethod:
                repartircomposicion(static_cast<QInputMethodEvent&>(*evento), *teclas_);
                return true;
            case QEvent::ShowToParent:
            case QEvent::HideToParent:
                // The explanation pages and the game hide the exercise text, Iniciar shows it. The
                // session shows the title page while it is being made, before it is connected here.
                if (sesion_) sesion_->seguirsiguiente();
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
    sesion_->darfocoprincipal();
    if (menus_->atajo(*evento)) return;
    repartirpulsacion(*evento, *teclasprincipal_);
}

void TForm2::keyReleaseEvent(QKeyEvent* evento) {
    repartirliberacion(*evento, *teclasprincipal_);
}

void TForm2::inputMethodEvent(QInputMethodEvent* evento) {
    sesion_->darfocoprincipal();
    repartircomposicion(*evento, *teclasprincipal_);
}

void TForm2::closeEvent(QCloseEvent* evento) {
    evento->ignore();  // no command hides the exercise window
}

void TForm2::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    const QSize exterior = frameGeometry().size();
    Memo1->resize(exterior.width() - 23, exterior.height() - 120);
}
