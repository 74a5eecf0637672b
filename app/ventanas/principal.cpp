/*
 * Builds the main window's menus and picture buttons and turns clicks and keys into calls on the
 * session. The constructor makes the widgets; ponerventanas and conectar must follow before the
 * user can act, since the handlers use the windows, the session and the key handler unchecked.
 * Control then runs both ways: an action or button calls the session, and the marking methods let
 * the menu ticks, button names and visible sound button be set from outside. Most picture buttons
 * only trigger a menu action, so both ways in share one path.
 */
#include "app/ventanas/principal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>

#include "app/ventanas/ayuda.h"
#include "app/ventanas/cuadros.h"
#include "app/ventanas/dibujoqt.h"
#include "app/ventanas/menulecciones.h"
#include "app/ventanas/textoqt.h"
#include "profile/ventanas/cambioclave.h"
#include "sesion/sesion.h"

// The menus come before the buttons, because crearbotones connects its buttons to actions that
// crearmenus has made. The window accepts focus and input methods itself, since the keys typed for
// the session arrive at the window and not at a child control.
TForm1::TForm1() {
    setWindowTitle(QStringLiteral("Orvalia Teclario"));
    setWindowIcon(iconosvg(QStringLiteral("teclario")));
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    crearmenus();
    crearbotones();
    const QRect pantalla = QApplication::primaryScreen()->availableGeometry();
    setGeometry(pantalla.left(), pantalla.top(), pantalla.width(), altocreacion);
}

TForm1::~TForm1() = default;

// The order teclado, estadisticas, dedos is a rule: ventanade indexes this list with the numeric
// value of VistaConmutable, so a different order would show or hide the wrong window.
void TForm1::ponerventanas(QWidget* teclado, QWidget* estadisticas, QWidget* dedos) {
    ventanas_ = {teclado, estadisticas, dedos};
}

// Only the address of the session is kept, so the session must stay alive as long as this window
// can receive clicks or keys.
void TForm1::conectar(Sesion& sesion) {
    sesion_ = &sesion;
    teclas_ = std::make_unique<TeclasSesion>(sesion, TeclasSesion::Receptor::principal);
}

// The labels hold accented letters in UTF-8, hence fromUtf8. The menu owns the action it returns,
// so the members that keep these pointers must not delete them.
QAction* TForm1::accion(QMenu* menu, const char* texto, bool marcable, bool marcado) {
    QAction* a = menu->addAction(QString::fromUtf8(texto));
    a->setCheckable(marcable);
    a->setChecked(marcado);
    return a;
}

// Builds the whole menu bar first and connects the commands afterwards. The ampersand in a menu's
// title also matters outside this window: atajo reads it to find the menu that Alt and a letter
// should open, so a title without one, such as Lecciones, cannot be reached that way.
void TForm1::crearmenus() {
    QMenuBar* barra = menuBar();
    A1 = barra->addMenu(QStringLiteral("&Archivo"));
    cambiar = accion(A1, "Cambiar Usuario");
    nuevousuario = accion(A1, "Nuevo Usuario");
    cambiarclave = accion(A1, "Cambiar contraseña…");
    CargarFichero1 = accion(A1, "Cargar Fichero");
    Salir1 = accion(A1, "Salir");

    Ver1 = barra->addMenu(QStringLiteral("&Ver"));
    verteclado = accion(Ver1, "Teclado Virtual", true, true);
    verestadisticas = accion(Ver1, "Estadisticas", true, true);
    verdedos = accion(Ver1, "Posición dedos", true, true);
    siguientetecla = accion(Ver1, "Siguiente tecla", true, false);
    verteclasdebiles = accion(Ver1, "Teclas débiles");

    formatomenu = barra->addMenu(QStringLiteral("&Formato"));
    fpanel = accion(formatomenu, "Formato del Panel");
    calorpanel = accion(formatomenu, "Color del Panel");
    colorcorrecta = accion(formatomenu, "Color letra correcta");
    colorincorrecta = accion(formatomenu, "Color letra incorrecta");
    formaerrores = accion(formatomenu, "Marcar los errores también con forma", true, false);

    Difcultad1 = barra->addMenu(QStringLiteral("Difícultad"));
    // The three difficulty items are independent actions without an exclusive group, so a click on
    // one does not untick the others; marcardificultad sets all three together. Fácil starts
    // ticked.
    Fcil1 = accion(Difcultad1, "Fácil", true, true);
    Normal1 = accion(Difcultad1, "Normal", true);
    Difcil1 = accion(Difcultad1, "Difícil", true);

    Estadsticas1 = barra->addMenu(QStringLiteral("&Estadísticas"));
    Relativaacadaleccin1 = accion(Estadsticas1, "Globales");
    Globales1 = accion(Estadsticas1, "De cada lección");
    Progreso1 = accion(Estadsticas1, "Progreso");

    Sonido1 = barra->addMenu(QStringLiteral("&Sonido"));
    Activar1 = accion(Sonido1, "Sonido Letra", true);
    Desactivar1 = accion(Sonido1, "Sonido Tecla", true);
    Desactivar2 = accion(Sonido1, "Desactivar", true);
    Sonido1->addSeparator();
    dictado = accion(Sonido1, "D&ictado", true, false);

    Lecciones1 = barra->addMenu(QStringLiteral("Lecciones"));
    // Lessons count from 1 and the array from 0, so Lección 1 is Leccin[0] and Lección 20 is
    // Leccin[19]. The slot captures n by value, because the loop variable is gone by the time the
    // item is clicked.
    for (int n = 1; n <= 20; ++n) {
        QAction* a = Lecciones1->addAction(QStringLiteral("Lección %1").arg(n));
        Leccin[static_cast<std::size_t>(n - 1)] = a;
        connect(a, &QAction::triggered, this, [this, n] { sesion_->elegirleccion(n); });
    }
    practicateclasdebiles = accion(Lecciones1, "Práctica de teclas débiles");
    // Read each time the menu opens, so the marks follow every lesson ended and every sign-in.
    connect(Lecciones1, &QMenu::aboutToShow, this, [this] {
        // The user is read from the session at this moment rather than captured, and
        // marcarlecciones rewrites every item's icon, text and font, so no mark of an earlier user
        // stays behind.
        marcarlecciones(Leccin, leermarcaslecciones(sesion_->almacen, sesion_->estado.usuario));
    });

    Juegos1 = barra->addMenu(QStringLiteral("Juegos"));
    Misiles1 = accion(Juegos1, "Misiles Alfabéticos");

    aulamenu = barra->addMenu(QStringLiteral("A&ula"));
    informeclase = accion(aulamenu, "Informe de la clase…");
    // The title of a menu in the bar belongs to the menu's own action, so that action is what gets
    // hidden. The menu stays out of the bar until mostraraula shows it.
    aulamenu->menuAction()->setVisible(false);

    Ayuda1 = barra->addMenu(QStringLiteral("&Ayuda"));
    ayudaonline = accion(Ayuda1, "Contenidos de Ayuda");
    acercade = accion(Ayuda1, "Acerca de...");

    // A checkable item would tick itself on a click; the commands set every mark themselves.
    for (QAction* a : {verteclado, verestadisticas, verdedos, siguientetecla, formaerrores, Fcil1, Normal1,
                       Difcil1, Activar1, Desactivar1, Desactivar2, dictado})
        connect(a, &QAction::triggered, this, [a](bool) { a->setChecked(!a->isChecked()); });

    // The commands are connected after the slot that undoes the tick, and Qt runs slots in the
    // order of connection. With Teclado Virtual ticked, a click unticks it, the first slot ticks
    // it again, and the command then finds the mark as it was before the click. Connecting a
    // command earlier would show it the reversed mark.
    connect(cambiar, &QAction::triggered, this, [this] { sesion_->cambiarusuario(); });
    connect(nuevousuario, &QAction::triggered, this, [this] { sesion_->nuevousuario(); });
    connect(cambiarclave, &QAction::triggered, this, [this] { DialogoCambioClave(*sesion_, this).exec(); });
    connect(CargarFichero1, &QAction::triggered, this, &TForm1::CargarFichero1Click);
    connect(Salir1, &QAction::triggered, this, &TForm1::salirconconfirmacion);
    // One connection serves the three view items; the lambda copies vista, since the pair it comes
    // from lives only during the loop.
    for (const auto& [item, vista] : {std::pair{verteclado, VistaConmutable::teclado},
                                      std::pair{verestadisticas, VistaConmutable::estadisticas},
                                      std::pair{verdedos, VistaConmutable::dedos}})
        connect(item, &QAction::triggered, this, [this, vista] { sesion_->conmutarvista(vista); });
    connect(siguientetecla, &QAction::triggered, this,
            [this] { sesion_->opcionClick(Opcion::siguientetecla); });
    connect(formaerrores, &QAction::triggered, this, [this] { sesion_->opcionClick(Opcion::formaerrores); });
    connect(dictado, &QAction::triggered, this, [this] { sesion_->opcionClick(Opcion::dictado); });
    connect(practicateclasdebiles, &QAction::triggered, this, [this] { sesion_->practicarteclasdebiles(); });
    connect(fpanel, &QAction::triggered, this, [this] { sesion_->formato.fpanelClick(); });
    connect(calorpanel, &QAction::triggered, this, [this] { sesion_->formato.calorpanelClick(); });
    connect(colorcorrecta, &QAction::triggered, this, [this] { sesion_->formato.colorcorrectaClick(); });
    connect(colorincorrecta, &QAction::triggered, this, [this] { sesion_->formato.colorincorrectaClick(); });
    connect(Fcil1, &QAction::triggered, this, [this] { sesion_->elegirdificultad(1); });
    connect(Normal1, &QAction::triggered, this, [this] { sesion_->elegirdificultad(2); });
    connect(Difcil1, &QAction::triggered, this, [this] { sesion_->elegirdificultad(3); });
    // Trust the labels here, not the member names, which read the other way round: "Globales" asks
    // for lesson 0, while "De cada lección" asks for the current lesson, read from the session at
    // the click.
    connect(Relativaacadaleccin1, &QAction::triggered, this, [this] { mostrarleccion(0); });
    connect(Globales1, &QAction::triggered, this, [this] { mostrarleccion(sesion_->estado.leccion); });
    connect(Activar1, &QAction::triggered, this, [this] { sesion_->sonidos.Activar1Click(); });
    connect(Desactivar1, &QAction::triggered, this, [this] { sesion_->sonidos.Desactivar1Click(); });
    connect(Desactivar2, &QAction::triggered, this, [this] { sesion_->sonidos.Desactivar2Click(); });
    connect(Misiles1, &QAction::triggered, this, [this] { sesion_->juego.entrarjuego(); });
    connect(informeclase, &QAction::triggered, this, &TForm1::informeclaseClick);
    connect(ayudaonline, &QAction::triggered, this, [] { abrirayuda(); });
}

// Makes one button of the strip and files it under its number, which is both its index in
// SpeedButton and part of its object name. It takes no focus, so a click leaves the keyboard where
// it was. A null pista means that the hint depends on state and is set elsewhere.
QToolButton* TForm1::boton(int numero, int x, int ancho, const char* dibujo, const char* pista) {
    auto* b = new QToolButton(centralWidget());
    b->setObjectName(QStringLiteral("SpeedButton%1").arg(numero));
    b->setGeometry(x, 0, ancho, 25);
    b->setIcon(iconosvg(QStringLiteral("botones/") + QString::fromLatin1(dibujo)));
    b->setIconSize(QSize(20, 20));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    // A screen reader names a picture button by its hint.
    if (pista) {
        b->setToolTip(QString::fromUtf8(pista));
        b->setAccessibleName(b->toolTip());
    }
    SpeedButton[static_cast<std::size_t>(numero)] = b;
    return b;
}

void TForm1::crearbotones() {
    // The central widget must exist before the first call of boton, which uses it as the parent of
    // each button.
    setCentralWidget(new QWidget(this));
    centralWidget()->setFocusPolicy(Qt::NoFocus);
    // Triggering the action, instead of calling the session again, makes the button run the same
    // slots as the menu item, including the one that restores a checkable item's tick.
    const auto dispara = [this](QToolButton* b, QAction* a) {
        connect(b, &QToolButton::clicked, a, &QAction::trigger);
    };
    dispara(boton(1, 0, 25, "sesion", "Inicia nueva sesión"), cambiar);
    dispara(boton(3, 24, 25, "abrir", "Abre archivo de texto"), CargarFichero1);
    connect(boton(4, 48, 23, "salir", "Cierra el programa"), &QToolButton::clicked, this,
            &TForm1::salirconconfirmacion);
    dispara(boton(7, 72, 23, "teclado", nullptr), verteclado);
    dispara(boton(9, 96, 23, "estadisticas", nullptr), verestadisticas);
    dispara(boton(8, 120, 23, "dedos", nullptr), verdedos);
    dispara(boton(13, 144, 23, "formato", "Cambia el formato del panel"), fpanel);
    dispara(boton(12, 168, 23, "color", "Cambia el color del panel"), calorpanel);
    connect(boton(10, 192, 23, "siguiente", "Avanza una lección"), &QToolButton::clicked, this,
            [this] { sesion_->leccionsiguiente(); });
    connect(boton(11, 216, 23, "anterior", "Retrocede una lección"), &QToolButton::clicked, this,
            [this] { sesion_->leccionanterior(); });
    // Buttons 15, 16 and 17 share the same place at x 240, so only one should be visible at a
    // time; verboton shows or hides each of them.
    connect(boton(15, 240, 23, "sonidoletra", nullptr), &QToolButton::clicked, this,
            [this] { sesion_->sonidos.SpeedButton15Click(); });
    connect(boton(16, 240, 23, "sonidosilencio", nullptr), &QToolButton::clicked, this,
            [this] { sesion_->sonidos.SpeedButton16Click(); });
    connect(boton(17, 240, 23, "sonidoclic", nullptr), &QToolButton::clicked, this,
            [this] { sesion_->sonidos.SpeedButton17Click(); });
    dispara(boton(2, 264, 25, "ayuda", "Muestra la ayuda"), ayudaonline);
    dispara(boton(6, 288, 23, "acerca", "Muestra información del autor"), acercade);
    QToolButton* web = boton(5, 312, 23, "web", "Visita la web del programa");
    connect(web, &QToolButton::clicked, this, [] { abrirwebprograma(); });
    // No menu item leads to the program's site, so a shortcut presses its button. Ctrl with Shift
    // types no character and opens no menu; a screen reader finds the key in the button's
    // description and in its key binding.
    web->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
    web->setAccessibleDescription(QStringLiteral("Atajo de teclado: Control+Mayúsculas+W"));
    // The hints that follow a window's visibility or the sound mode are set as the mouse moves over them;
    // the names a screen reader reads follow each change.
    for (int n : {7, 8, 9, 15}) SpeedButton[static_cast<std::size_t>(n)]->installEventFilter(this);
    // The names start as for visible windows, to agree with the three view items, which crearmenus
    // creates ticked. Later changes go through marcar.
    for (VistaConmutable vista :
         {VistaConmutable::teclado, VistaConmutable::estadisticas, VistaConmutable::dedos})
        nombrarbotonvista(vista, true);
    // The argument is the sound mode, which does not follow the button numbers: the letter button
    // 15 takes 1, the silence button 16 takes 0 and the click button 17 takes 2.
    SpeedButton[15]->setAccessibleName(aqt(pistasonido(1)));
    SpeedButton[16]->setAccessibleName(aqt(pistasonido(0)));
    SpeedButton[17]->setAccessibleName(aqt(pistasonido(2)));
}

// Refreshes a hint just before it is needed: a filter sees the event ahead of the button, so on a
// ToolTip event the text is already new when the button displays it. The view hints ask the window
// itself whether it is visible, not the menu mark. The event is then passed on, so the button
// still handles it.
bool TForm1::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseMove || evento->type() == QEvent::Enter ||
        evento->type() == QEvent::ToolTip) {
        for (VistaConmutable vista :
             {VistaConmutable::teclado, VistaConmutable::estadisticas, VistaConmutable::dedos})
            if (objeto == botonde(vista))
                botonde(vista)->setToolTip(aqt(pistavista(vista, ventanade(vista)->isVisible())));
        if (objeto == SpeedButton[15])
            SpeedButton[15]->setToolTip(aqt(sesion_->sonidos.pistaSpeedButton15()));
    }
    return QMainWindow::eventFilter(objeto, evento);
}

void TForm1::darfoco() {
    // Whatever held the keyboard lets go at once: the engine asks right after this whether the
    // exercise text still has it, while the window manager activates this window later.
    if (QWidget* foco = QApplication::focusWidget(); foco && foco->window() != this) foco->clearFocus();
    // Activation is only a request to the window manager. Setting the focus now makes this window
    // the widget that receives the keys once the activation is granted.
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

// Lets another window hand over a key that belongs to this one, and returns true when the key was
// used, so that the caller can stop there. Two cases count: the shortcut of the web button, and
// Alt with the letter of a menu.
bool TForm1::atajo(const QKeyEvent& evento) {
    // Keys of the numeric pad carry an extra modifier that would spoil the exact comparison with
    // the shortcut, so it is removed first.
    const Qt::KeyboardModifiers modificadores = evento.modifiers() & ~Qt::KeypadModifier;
    if (QKeyCombination(modificadores, Qt::Key(evento.key())) == SpeedButton[5]->shortcut()[0]) {
        darfoco();
        SpeedButton[5]->animateClick();  // as the shortcut presses it here
        return true;
    }
    // Alt must be down and Control up. Control with Alt is left alone, since keyboards may use
    // that pair, as AltGr, to type characters.
    if ((modificadores & (Qt::AltModifier | Qt::ControlModifier)) != Qt::AltModifier) return false;
    // The sequence is built with Alt alone, so a held Shift makes no difference. Alt+V gives the
    // same sequence as the mnemonic of "&Ver" and opens that menu; a title without an ampersand
    // gives an empty sequence and cannot match.
    const QKeySequence letra(QKeyCombination(Qt::AltModifier, Qt::Key(evento.key())));
    for (QAction* menu : menuBar()->actions()) {
        if (QKeySequence::mnemonic(menu->text()) != letra) continue;
        darfoco();
        menuBar()->setActiveAction(menu);
        return true;
    }
    return false;
}

void TForm1::keyPressEvent(QKeyEvent* evento) {
    repartirpulsacion(*evento, *teclas_);
}

void TForm1::keyReleaseEvent(QKeyEvent* evento) {
    repartirliberacion(*evento, *teclas_);
}

// Text composed by an input method, such as an accent key followed by a vowel, arrives here and
// not as a plain key press. Accepting the event marks it as handled by this window.
void TForm1::inputMethodEvent(QInputMethodEvent* evento) {
    repartircomposicion(*evento, *teclas_);
    evento->accept();
}

// Qt asks the focused widget whether it takes composed text. This window is no text field but
// receives the typing, so it answers yes; other queries go to the base class.
QVariant TForm1::inputMethodQuery(Qt::InputMethodQuery consulta) const {
    if (consulta == Qt::ImEnabled) return true;
    return QMainWindow::inputMethodQuery(consulta);
}

// Takes 1, 2 or 3, and any other number leaves all three unticked. setChecked does not emit
// triggered, so marking an item from here does not run elegirdificultad again.
void TForm1::marcardificultad(std::int32_t dificultad) {
    Fcil1->setChecked(dificultad == 1);
    Normal1->setChecked(dificultad == 2);
    Difcil1->setChecked(dificultad == 3);
}

// Any option other than the first two falls through to dictado, so a new value of Opcion needs its
// own branch here or it would tick the dictation item.
void TForm1::marcaropcion(Opcion o, bool marcada) {
    (o == Opcion::siguientetecla ? siguientetecla
     : o == Opcion::formaerrores ? formaerrores
                                 : dictado)
        ->setChecked(marcada);
}

// The enum value is the index, so the order of this table must match that of MandoSonido, and a
// new value needs a new entry; nothing checks the range.
void TForm1::marcar(MandoSonido mando, bool marcado) {
    QAction* const acciones[] = {Activar1, Desactivar1, Desactivar2};
    acciones[static_cast<int>(mando)]->setChecked(marcado);
}

// The enum value picks the button number: value 0 gives button 15, 1 gives 16 and 2 gives 17. The
// order of BotonSonido must therefore stay in step with this table.
void TForm1::verboton(BotonSonido boton, bool visible) {
    const int numeros[] = {15, 16, 17};
    SpeedButton[static_cast<std::size_t>(numeros[static_cast<int>(boton)])]->setVisible(visible);
}

// A passing note that does not take the keyboard: it appears near the window's lower left corner,
// placed in screen coordinates as QToolTip requires, and lasts at most 10,000 milliseconds.
void TForm1::mostrarnota(const std::string& mensaje) {
    QToolTip::showText(mapToGlobal(QPoint(8, height() - 8)), aqt(mensaje), this, {}, 10000);
}

void TForm1::mostrarerror(const std::string& mensaje) {
    avisar1252(mensaje);
}

bool TForm1::ofrecerlecciones(const std::string& mensaje) {
    // The leading :: picks the free function. Without it the name would mean this method, which
    // would call itself without end.
    return ::ofrecerlecciones(mensaje);
}

bool TForm1::borrarayuda() {
    return ::borrarayuda();
}

// Ends the event loop with code 0 and returns to the caller, so code after the call still runs and
// the windows are not destroyed here.
void TForm1::salir() {
    QApplication::exit(0);
}

void TForm1::mostraraula(bool visible) {
    aulamenu->menuAction()->setVisible(visible);
}

// The switch has no default, which lets a compiler warn when a new view lacks a case. The return
// after it only serves a value outside the enum.
QAction* TForm1::accionde(VistaConmutable vista) const {
    switch (vista) {
        case VistaConmutable::teclado:
            return verteclado;
        case VistaConmutable::estadisticas:
            return verestadisticas;
        case VistaConmutable::dedos:
            return verdedos;
    }
    return verteclado;
}

QWidget* TForm1::ventanade(VistaConmutable vista) const {
    return ventanas_[static_cast<std::size_t>(vista)];
}

// Tells the state of the menu mark, which can differ from the window's real visibility until
// marcar brings them together.
bool TForm1::marcada(VistaConmutable vista) const {
    return accionde(vista)->isChecked();
}

// Changes the mark and the button's accessible name in one step, so a screen reader does not
// announce the opposite of the menu. It leaves the window alone; mostrarventana does that part.
void TForm1::marcar(VistaConmutable vista, bool marca) {
    accionde(vista)->setChecked(marca);
    nombrarbotonvista(vista, marca);
}

// The numbers are not in the order of the enum: estadisticas has button 9 and dedos button 8, as
// their pictures in crearbotones show.
QToolButton* TForm1::botonde(VistaConmutable vista) const {
    switch (vista) {
        case VistaConmutable::teclado:
            return SpeedButton[7];
        case VistaConmutable::estadisticas:
            return SpeedButton[9];
        case VistaConmutable::dedos:
            return SpeedButton[8];
    }
    return SpeedButton[7];
}

// The mark follows the window's visibility (the close boxes clear it), and so does the button's hint.
void TForm1::nombrarbotonvista(VistaConmutable vista, bool visible) {
    botonde(vista)->setAccessibleName(aqt(pistavista(vista, visible)));
}

void TForm1::mostrarventana(VistaConmutable vista, bool visible) {
    ventanade(vista)->setVisible(visible);
}

// Only a failed reading is reported from here; for any other state this method does nothing more
// with the result.
void TForm1::mostrarleccion(std::int32_t n) {
    const auto leida = sesion_->estadleccion.mostrarleccion(n);
    if (leida.estado == CifrasLeccion::fallida) mostrarerror(leida.mensaje);
}

// File names pass through decodeName and encodeName, because the session keeps them as bytes in
// the system's encoding. The dialog opens at the session's current file.
void TForm1::CargarFichero1Click() {
    const QString elegido =
        QFileDialog::getOpenFileName(nullptr, QString(), QFile::decodeName(sesion_->ficheroelegido().c_str()),
                                     QStringLiteral("Archivos de texto. (*.txt)"));
    // A cancelled dialog returns an empty name, which leaves ruta without a value. The session is
    // called in that case too, so it must accept a missing path.
    std::optional<std::string> ruta;
    if (!elegido.isEmpty()) ruta = QFile::encodeName(elegido).toStdString();
    sesion_->cargarfichero(ruta);
}

// Runs in two stages: the session first says whether there is a problem to report, a single class
// or a choice to make, and only with a class settled is the report written and opened. A notice or
// a cancelled choice leaves before anything is written.
void TForm1::informeclaseClick() {
    const PlanInforme plan = sesion_->clasesinforme();
    std::string clase;
    switch (plan.paso) {
        case PasoInforme::aviso:
            mostrarerror(plan.mensaje);
            return;
        case PasoInforme::una:
            clase = plan.clases.front();
            break;
        case PasoInforme::elegir: {
            QStringList nombres;
            for (const auto& c : plan.clases) nombres << QString::fromStdString(c);
            // Cancelling is told by this flag, not by the returned text. The list is not editable,
            // so an accepted name is one of those offered; the first is preselected.
            bool elegida = false;
            const QString nombre =
                QInputDialog::getItem(this, QStringLiteral("Informe de la clase"), QStringLiteral("Clase:"),
                                      nombres, 0, false, &elegida);
            if (!elegida) return;
            clase = nombre.toStdString();
            break;
        }
    }
    // The session fills ruta with the place of the report, so it is read only after the failure
    // check.
    std::string ruta;
    const auto hecho = sesion_->informeclase(clase, ruta);
    if (hecho.estado == EstadoAula::fallido) {
        mostrarerror(hecho.mensaje);
        return;
    }
    const QString fichero = QFile::decodeName(ruta.c_str());
    // By now the report exists, so a browser that does not open is no failure of the report; the
    // message gives the path for opening it by hand.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(fichero)))
        avisar(QStringLiteral("No se pudo abrir el navegador. El informe está en «%1».").arg(fichero));
}

// The menu item, the exit button and the window's close box all come through here, so the question
// is asked in one place. A refusal changes nothing.
void TForm1::salirconconfirmacion() {
    if (confirmarcierre()) sesion_->terminarprograma();
}

void TForm1::closeEvent(QCloseEvent* evento) {
    // The program ends only through the session's terminarprograma; a session that is ending does
    // not wait for an answer.
    evento->ignore();
    // This path skips the question, and returning at once keeps salirconconfirmacion from asking
    // it after the session was told to end.
    if (qApp->isSavingSession()) {
        sesion_->terminarprograma();
        return;
    }
    salirconconfirmacion();
}

// Only the width is left to the user. Fixing the height can cause another resize event, but by
// then the height equals alto, so the condition is false and the calls do not go round in a loop.
void TForm1::resizeEvent(QResizeEvent* evento) {
    QMainWindow::resizeEvent(evento);
    if (height() != alto) setFixedHeight(alto);
}
