/*
 * Builds the windows and the one session that links them, and takes them down again. The two
 * depend on each other, so the work goes in steps: crearformularios makes and places the windows,
 * builds the session from their views, then hands the session to the windows through conectar, and
 * only then joins menu actions to windows. The progress and weak-keys windows are made at their
 * first opening instead, from the session as it stands then. destruirformularios frees first what
 * was given the session, then the session, then the windows whose views it holds.
 */
#include "app/ventanas/formularios.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/ventanas/acerca.h"
#include "app/ventanas/aulamodulo.h"
#include "app/ventanas/panel.h"
#include "app/ventanas/principal.h"
#include "app/ventanas/recorridoteclado.h"
#include "lessons/ventanas/capaguia.h"
#include "lessons/ventanas/dedos.h"
#include "lessons/ventanas/teclado.h"
#include "lessons/ventanas/teclasdebiles.h"
#include "profile/rutaperfiles.h"
#include "profile/ventanas/inicio.h"
#include "results/ventanas/estadisticas.h"
#include "results/ventanas/estadleccion.h"
#include "results/ventanas/final.h"
#include "results/ventanas/progreso.h"
#include "sesion/sesion.h"

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;
TForm5* Form5 = nullptr;
TForm6* Form6 = nullptr;
TForm7* Form7 = nullptr;
TForm10* Form10 = nullptr;
TForm8* Form8 = nullptr;
TForm11* Form11 = nullptr;

namespace {

// Null until every view exists, and null again from the moment destruirformularios resets it;
// devolveralprincipal tests it for that reason.
std::unique_ptr<Sesion> sesion_;
std::unique_ptr<VentanaTeclasDebiles> teclasdebiles;  // made when first shown

// Where each window stands at start-up: the exercise window under the main window (as high as it
// was made, before it takes its final height), the guide windows under both, statistics at the
// right edge beside the exercise window.
void colocar() {
    Form2->move(0, Form1->height());
    const int pantalla = QApplication::primaryScreen()->geometry().width();
    const ColocacionGuia colocacion =
        colocacionguia(Form1->height(), Form2->height(), Form3->frameGeometry().width(),
                       Form4->frameGeometry().width(), pantalla);
    Form3->move(colocacion.teclado.left, colocacion.teclado.top);
    Form4->move(colocacion.dedos.left, colocacion.dedos.top);
    // Ends 4 pixels short of the screen's right edge: on a screen 1920 wide the client area stops
    // at x = 1916, whatever its width.
    Form5->setGeometry(pantalla - TForm5::ancho - 4, Form2->y(), TForm5::ancho, Form2->height());
}

// Typing goes on at the main window once a window that held the keyboard closes; not while the
// windows are being destroyed, after the session.
void devolveralprincipal() {
    // reset() clears the pointer before it deletes the session, so a window that closes during or
    // after that finds null here.
    if (sesion_) sesion_->darfocoprincipal();
}

// The windows that open other windows, and those that give the keyboard back when they close.
void unirventanas() {
    // Form11 and teclasdebiles do not exist yet; they get the same treatment where they are made.
    for (QWidget* ventana : std::initializer_list<QWidget*>{Form6, Form7, Form10, Form8})
        devolverteclado(*ventana, devolveralprincipal);
    QObject::connect(Form1->acercade, &QAction::triggered, Form8, &QWidget::show);
    // Form1 as context ends the connection with the main window. The lambda captures nothing and
    // reads the globals at each click, so it sees a Form11 made by an earlier one.
    QObject::connect(Form1->Progreso1, &QAction::triggered, Form1, [] {
        if (!Form11) {
            Form11 = new TForm11(*sesion_);
            devolverteclado(*Form11, devolveralprincipal);
        }
        // An empty string means there is nothing to report; otherwise the main window shows the
        // text.
        const std::string error = Form11->mostrar();
        if (!error.empty()) Form1->mostrarerror(error);
    });
    QObject::connect(Form1->verteclasdebiles, &QAction::triggered, Form1, [] {
        // Asked for at every opening, so a window kept from before shows current figures. Without
        // figures nothing opens, and the window is not even made.
        const auto cifras = sesion_->cifrasteclas();
        if (!cifras) return;
        if (!teclasdebiles) {
            teclasdebiles = std::make_unique<VentanaTeclasDebiles>(*sesion_, *Form1);
            devolverteclado(*teclasdebiles, devolveralprincipal);
        }
        teclasdebiles->mostrar(*cifras);
    });
}

}  // namespace

// Needs a running QApplication. Both configuration checks come before the first window, so when
// they throw there is nothing to destroy. If making the session throws, the windows already stand
// in their globals and destruirformularios can delete them, with the session pointer still null.
void crearformularios(Papel papel) {
    // A configuration that cannot be read stops the start: the local store in its place would keep
    // the learners' results on this PC without a word.
    AbrirPerfilServidor aula;
    try {
        // getenv gives null when the variable is not set, and it is passed on as it is.
        aula = abrirperfilaula(leerconfiguracionaula(std::getenv("TECLARIO_AULA")), papel);
    } catch (const ErrorConfiguracion& error) {
        throw std::runtime_error(std::string("No se puede leer la configuración del aula:\n") + error.what());
    }
    // An empty aula is an error for the teacher only; for the other role it goes on to the session
    // as it is.
    if (papel == Papel::profesor && !aula)
        throw std::runtime_error(
            std::string("teclario --profesor es para el aula, y no hay servidor del aula "
                        "configurado (") +
            std::string(rutaaulasistema) + " o TECLARIO_AULA).");
    Form1 = new TForm1;
    Form2 = new TForm2;
    Form3 = new TForm3;
    Form4 = new TForm4;
    Form5 = new TForm5;
    Form6 = new TForm6;
    Form7 = new TForm7;
    Form10 = new TForm10;
    Form8 = new TForm8;
    colocar();
    Form1->ponerventanas(Form3, Form5, Form4);

    // The views are matched by position, so an entry moved or left out shifts those after it. One
    // object may fill several places: Memo1 stands in three, since it serves as several views.
    sesion_ = std::make_unique<Sesion>(rutaperfiles(),
                                       VistasSesion{*Form1,
                                                    *Form1,
                                                    Form1->reproductor,
                                                    Form1->locutor,
                                                    Form1->dialogofuente,
                                                    Form1->dialogocolor,
                                                    Form1->dialogocolorcorrecta,
                                                    Form1->dialogocolorincorrecta,
                                                    *Form2,
                                                    *Form2->Memo1,
                                                    *Form2->Memo1,
                                                    *Form2->explicacionqt,
                                                    *Form2->juegoqt,
                                                    *Form3,
                                                    *Form4,
                                                    Form3->capa,
                                                    Form4->capa,
                                                    *Form2->Memo1,
                                                    *Form5,
                                                    *Form5,
                                                    *Form7,
                                                    *Form10,
                                                    *Form6},
                                       aula);
    Form1->conectar(*sesion_);
    Form2->conectar(*sesion_, *Form1);
    Form3->conectar(*sesion_, *Form1);
    Form4->conectar(*sesion_, *Form1);
    Form5->conectar(*sesion_, *Form1);
    Form6->conectar(*sesion_);
    Form7->conectar(*sesion_);
    Form10->conectar(*sesion_);
    unirventanas();

    // Form7, Form8 and Form10 stay hidden until something opens them; the login comes last, after
    // the windows it stands with.
    for (QWidget* ventana : std::initializer_list<QWidget*>{Form1, Form2, Form3, Form4, Form5})
        ventana->show();
    Form6->mostrar();
}

void destruirformularios() {
    // This window and Form11 were given a reference to the session when made, so they go before
    // it.
    teclasdebiles.reset();
    delete Form11;
    sesion_.reset();
    delete Form8;
    delete Form10;
    delete Form7;
    delete Form6;
    delete Form5;
    delete Form4;
    delete Form3;
    delete Form2;
    delete Form1;
    // Cleared so that no global dangles: the menu action makes a new Form11 only when it finds
    // null, and a second call here deletes nothing.
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
    Form6 = nullptr;
    Form7 = nullptr;
    Form10 = nullptr;
    Form8 = nullptr;
    Form11 = nullptr;
}

Sesion& sesion() {
    return *sesion_;
}
