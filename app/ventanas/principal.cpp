#include "app/ventanas/principal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>

#include "app/ventanas/acerca.h"
#include "app/ventanas/ayuda.h"
#include "app/ventanas/cuadros.h"
#include "app/ventanas/dibujoqt.h"
#include "app/ventanas/formularios.h"
#include "app/ventanas/panel.h"
#include "app/ventanas/textoqt.h"
#include "lessons/ventanas/dedos.h"
#include "lessons/ventanas/teclado.h"
#include "lessons/ventanas/teclasdebiles.h"
#include "profile/rutaperfiles.h"
#include "profile/ventanas/inicio.h"
#include "results/ventanas/estadisticas.h"
#include "results/ventanas/estadleccion.h"
#include "results/ventanas/progreso.h"

TForm1::TForm1()
    : almacen(rutaperfiles()),
      destino(almacen, estado, *this),
      sonidos(estado, *this, destino, reproductor),
      dialogocolor("Color del Panel"),
      dialogocolorcorrecta("Color letra correcta"),
      dialogocolorincorrecta("Color letra incorrecta") {
    setWindowTitle(QStringLiteral("Orvalia Teclario"));
    setWindowIcon(iconosvg(QStringLiteral("teclario")));
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    estado.modojuego = false;
    crearmenus();
    crearbotones();
    const QRect pantalla = QApplication::primaryScreen()->availableGeometry();
    setGeometry(pantalla.left(), pantalla.top(), pantalla.width(), altocreacion);
}

TForm1::~TForm1() = default;

Formato& TForm1::formato() {
    if (!formato_)
        formato_.emplace(estado, *Form2->Memo1, dialogofuente, dialogocolor, dialogocolorcorrecta,
                         dialogocolorincorrecta, destino);
    return *formato_;
}

std::string TForm1::ficheroelegido() const {
    return QFile::encodeName(ficheroelegido_).toStdString();
}

QAction* TForm1::accion(QMenu* menu, const char* texto, bool marcable, bool marcado) {
    QAction* a = menu->addAction(QString::fromUtf8(texto));
    a->setCheckable(marcable);
    a->setChecked(marcado);
    return a;
}

void TForm1::crearmenus() {
    QMenuBar* barra = menuBar();
    A1 = barra->addMenu(QStringLiteral("&Archivo"));
    cambiar = accion(A1, "Cambiar Usuario");
    nuevousuario = accion(A1, "Nuevo Usuario");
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

    Difcultad1 = barra->addMenu(QStringLiteral("Difícultad"));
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

    Lecciones1 = barra->addMenu(QStringLiteral("Lecciones"));
    for (int n = 1; n <= 20; ++n) {
        QAction* a = Lecciones1->addAction(QStringLiteral("Lección %1").arg(n));
        Leccin[static_cast<std::size_t>(n - 1)] = a;
        connect(a, &QAction::triggered, this, [this, n] { elegirleccion(estado, *this, n); });
    }
    practicateclasdebiles = accion(Lecciones1, "Práctica de teclas débiles");

    Juegos1 = barra->addMenu(QStringLiteral("Juegos"));
    Misiles1 = accion(Juegos1, "Misiles Alfabéticos");

    Ayuda1 = barra->addMenu(QStringLiteral("&Ayuda"));
    ayudaonline = accion(Ayuda1, "Contenidos de Ayuda");
    acercade = accion(Ayuda1, "Acerca de...");

    // A checkable item would tick itself on a click; the commands set every mark themselves.
    for (QAction* a : {verteclado, verestadisticas, verdedos, siguientetecla, Fcil1, Normal1, Difcil1,
                       Activar1, Desactivar1, Desactivar2})
        connect(a, &QAction::triggered, this, [a](bool) { a->setChecked(!a->isChecked()); });

    connect(cambiar, &QAction::triggered, this, &TForm1::cambiarClick);
    connect(nuevousuario, &QAction::triggered, this, &TForm1::nuevousuarioClick);
    connect(CargarFichero1, &QAction::triggered, this, &TForm1::CargarFichero1Click);
    connect(Salir1, &QAction::triggered, this, &TForm1::salirconconfirmacion);
    connect(verteclado, &QAction::triggered, this,
            [this] { conmutarvista(*this, VistaConmutable::teclado); });
    connect(verestadisticas, &QAction::triggered, this,
            [this] { conmutarvista(*this, VistaConmutable::estadisticas); });
    connect(verdedos, &QAction::triggered, this, [this] { conmutarvista(*this, VistaConmutable::dedos); });
    connect(siguientetecla, &QAction::triggered, this, &TForm1::siguienteteclaClick);
    connect(verteclasdebiles, &QAction::triggered, this, &TForm1::verteclasdebilesClick);
    connect(practicateclasdebiles, &QAction::triggered, this, &TForm1::practicateclasdebilesClick);
    connect(fpanel, &QAction::triggered, this, [this] { formato().fpanelClick(); });
    connect(calorpanel, &QAction::triggered, this, [this] { formato().calorpanelClick(); });
    connect(colorcorrecta, &QAction::triggered, this, [this] { formato().colorcorrectaClick(); });
    connect(colorincorrecta, &QAction::triggered, this, [this] { formato().colorincorrectaClick(); });
    connect(Fcil1, &QAction::triggered, this, [this] { elegirdificultad(estado, *this, destino, 1); });
    connect(Normal1, &QAction::triggered, this, [this] { elegirdificultad(estado, *this, destino, 2); });
    connect(Difcil1, &QAction::triggered, this, [this] { elegirdificultad(estado, *this, destino, 3); });
    connect(Relativaacadaleccin1, &QAction::triggered, this, [this] { mostrarleccion(0); });
    connect(Globales1, &QAction::triggered, this, [this] { mostrarleccion(estado.leccion); });
    connect(Progreso1, &QAction::triggered, this, [this] {
        if (!Form11) Form11 = new TForm11;
        const std::string error = Form11->mostrar();
        if (!error.empty()) mostrarerror(error);
    });
    connect(Activar1, &QAction::triggered, this, &TForm1::Activar1Click);
    connect(Desactivar1, &QAction::triggered, this, &TForm1::Desactivar1Click);
    connect(Desactivar2, &QAction::triggered, this, &TForm1::Desactivar2Click);
    connect(Misiles1, &QAction::triggered, this, [] { Form2->entrarjuego(); });
    connect(ayudaonline, &QAction::triggered, this, [] { abrirayuda(); });
    connect(acercade, &QAction::triggered, this, [] { Form8->show(); });
}

QToolButton* TForm1::boton(int numero, int x, int ancho, const char* dibujo, const char* pista) {
    auto* b = new QToolButton(centralWidget());
    b->setObjectName(QStringLiteral("SpeedButton%1").arg(numero));
    b->setGeometry(x, 0, ancho, 25);
    b->setIcon(iconosvg(QStringLiteral("botones/") + QString::fromLatin1(dibujo)));
    b->setIconSize(QSize(20, 20));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    if (pista) b->setToolTip(QString::fromUtf8(pista));
    SpeedButton[static_cast<std::size_t>(numero)] = b;
    return b;
}

void TForm1::crearbotones() {
    setCentralWidget(new QWidget(this));
    centralWidget()->setFocusPolicy(Qt::NoFocus);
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
            [this] { leccionsiguiente(estado, *this); });
    connect(boton(11, 216, 23, "anterior", "Retrocede una lección"), &QToolButton::clicked, this,
            [this] { leccionanterior(estado, *this); });
    connect(boton(15, 240, 23, "sonidoletra", nullptr), &QToolButton::clicked, this,
            [this] { sonidos.SpeedButton15Click(); });
    connect(boton(16, 240, 23, "sonidosilencio", nullptr), &QToolButton::clicked, this,
            [this] { sonidos.SpeedButton16Click(); });
    connect(boton(17, 240, 23, "sonidoclic", nullptr), &QToolButton::clicked, this,
            [this] { sonidos.SpeedButton17Click(); });
    dispara(boton(2, 264, 25, "ayuda", "Muestra la ayuda"), ayudaonline);
    dispara(boton(6, 288, 23, "acerca", "Muestra información del autor"), acercade);
    connect(boton(5, 312, 23, "web", "Visita la web del programa"), &QToolButton::clicked, this,
            [] { abrirwebprograma(); });
    // The hints that follow a window's visibility or the sound mode are set as the mouse moves over them.
    for (int n : {7, 8, 9, 15}) SpeedButton[static_cast<std::size_t>(n)]->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseMove || evento->type() == QEvent::Enter ||
        evento->type() == QEvent::ToolTip) {
        const auto pista = [&](int n, VistaConmutable vista) {
            if (objeto == SpeedButton[static_cast<std::size_t>(n)])
                SpeedButton[static_cast<std::size_t>(n)]->setToolTip(
                    aqt(pistavista(vista, ventanade(vista)->isVisible())));
        };
        pista(7, VistaConmutable::teclado);
        pista(9, VistaConmutable::estadisticas);
        pista(8, VistaConmutable::dedos);
        if (objeto == SpeedButton[15]) SpeedButton[15]->setToolTip(aqt(sonidos.pistaSpeedButton15()));
    }
    return QMainWindow::eventFilter(objeto, evento);
}

void TForm1::darfoco() {
    // Whatever held the keyboard lets go at once: the engine asks right after this whether the
    // exercise text still has it, while the window manager activates this window later.
    if (QWidget* foco = QApplication::focusWidget(); foco && foco->window() != this) foco->clearFocus();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

bool TForm1::abrirmenu(const QKeyEvent& evento) {
    if ((evento.modifiers() & (Qt::AltModifier | Qt::ControlModifier)) != Qt::AltModifier) return false;
    const QKeySequence atajo(QKeyCombination(Qt::AltModifier, Qt::Key(evento.key())));
    for (QAction* menu : menuBar()->actions()) {
        if (QKeySequence::mnemonic(menu->text()) != atajo) continue;
        darfoco();
        menuBar()->setActiveAction(menu);
        return true;
    }
    return false;
}

void TForm1::FormKeyPress(char& key) {
    sonidos.sonartecla(key);
    Form2->Memo1KeyPress(key);
}

void TForm1::FormKeyDown(std::uint16_t& key, std::uint8_t shift) {
    Form2->Memo1KeyDown(key, shift);
}

void TForm1::FormKeyUp(std::uint16_t& key, std::uint8_t shift) {
    Form2->Memo1KeyUp(key, shift);
}

void TForm1::keyPressEvent(QKeyEvent* evento) {
    repartirpulsacion(*evento, *this);
}

void TForm1::keyReleaseEvent(QKeyEvent* evento) {
    repartirliberacion(*evento, *this);
}

void TForm1::inputMethodEvent(QInputMethodEvent* evento) {
    repartircomposicion(*evento, *this);
    evento->accept();
}

QVariant TForm1::inputMethodQuery(Qt::InputMethodQuery consulta) const {
    if (consulta == Qt::ImEnabled) return true;
    return QMainWindow::inputMethodQuery(consulta);
}

void TForm1::marcardificultad(std::int32_t dificultad) {
    Fcil1->setChecked(dificultad == 1);
    Normal1->setChecked(dificultad == 2);
    Difcil1->setChecked(dificultad == 3);
}

void TForm1::Activar1Click() {
    sonidos.Activar1Click();
    reproductor.preparar();
}

void TForm1::Desactivar1Click() {
    sonidos.Desactivar1Click();
    reproductor.preparar();
}

void TForm1::Desactivar2Click() {
    sonidos.Desactivar2Click();
}

void TForm1::marcarsiguientetecla(bool marcada) {
    siguientetecla->setChecked(marcada);
    Form4->siguiente().activar(marcada);
}

void TForm1::siguienteteclaClick() {
    estado.siguientetecla = !estado.siguientetecla;
    marcarsiguientetecla(estado.siguientetecla);
    destino.guardarsiguientetecla();
}

void TForm1::verteclasdebilesClick() {
    const auto cifras = destino.cifrasteclas();
    if (!cifras.mensaje.empty()) {
        mostrarerror(cifras.mensaje);
        return;
    }
    if (!teclasdebiles_) teclasdebiles_ = std::make_unique<VentanaTeclasDebiles>();
    teclasdebiles_->mostrar(cifras.estado);
}

void TForm1::practicateclasdebilesClick() {
    const auto cifras = destino.cifrasteclas();
    if (!cifras.mensaje.empty()) {
        mostrarerror(cifras.mensaje);
        return;
    }
    practicarteclasdebiles(estado, *this, cifras.estado, azarpractica);
}

void TForm1::iniciarpractica(std::string texto) {
    Form2->iniciarpractica(std::move(texto));
}

bool TForm1::ofrecerlecciones(const std::string& mensaje) {
    return ::ofrecerlecciones(mensaje);
}

void TForm1::marcar(MandoSonido mando, bool marcado) {
    QAction* const acciones[] = {Activar1, Desactivar1, Desactivar2};
    acciones[static_cast<int>(mando)]->setChecked(marcado);
}

void TForm1::verboton(BotonSonido boton, bool visible) {
    const int numeros[] = {15, 16, 17};
    SpeedButton[static_cast<std::size_t>(numeros[static_cast<int>(boton)])]->setVisible(visible);
}

void TForm1::mostrarerror(const std::string& mensaje) {
    avisar1252(mensaje);
}

void TForm1::mostrarexplicacion(std::int32_t leccion) {
    Form2->mostrarexplicacion(leccion);
}

void TForm1::dejarejercicio() {
    destino.guardarteclas();
}

void TForm1::darfocoejercicio() {
    Form2->darfoco();
}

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

bool TForm1::marcada(VistaConmutable vista) const {
    return accionde(vista)->isChecked();
}

void TForm1::marcar(VistaConmutable vista, bool marca) {
    accionde(vista)->setChecked(marca);
}

void TForm1::mostrarventana(VistaConmutable vista, bool visible) {
    ventanade(vista)->setVisible(visible);
}

// A sign-out or exit leaves the exercise unfinished: its per-key figures go to the learner who typed it.
void TForm1::cambiarClick() {
    destino.guardarteclas();
    Form6->mostrar();
}

void TForm1::nuevousuarioClick() {
    destino.guardarteclas();
    Form6->mostrar();
    Form6->vaciarcajas();
}

void TForm1::mostrarleccion(std::int32_t n) {
    const std::string error = Form10->mostrarleccion(n);
    if (!error.empty()) mostrarerror(error);
}

QWidget* TForm1::ventanade(VistaConmutable vista) const {
    switch (vista) {
        case VistaConmutable::teclado:
            return Form3;
        case VistaConmutable::estadisticas:
            return Form5;
        case VistaConmutable::dedos:
            return Form4;
    }
    return Form3;
}

void TForm1::CargarFichero1Click() {
    const QString elegido = QFileDialog::getOpenFileName(nullptr, QString(), ficheroelegido_,
                                                         QStringLiteral("Archivos de texto. (*.txt)"));
    std::optional<std::string> ruta;
    if (!elegido.isEmpty()) {
        ficheroelegido_ = elegido;
        ruta = ficheroelegido();
    }
    Form2->cargarfichero(ruta);
}

void TForm1::salirconconfirmacion() {
    if (confirmarcierre()) terminarprograma();
}

void TForm1::terminarprograma() {
    if (!borrarayuda()) return;
    destino.guardarteclas();
    QApplication::exit(0);
}

void TForm1::closeEvent(QCloseEvent* evento) {
    // The program ends only through terminarprograma; a session that is ending does not wait for
    // an answer.
    evento->ignore();
    if (qApp->isSavingSession()) {
        terminarprograma();
        return;
    }
    salirconconfirmacion();
}

void TForm1::resizeEvent(QResizeEvent* evento) {
    QMainWindow::resizeEvent(evento);
    if (height() != alto) setFixedHeight(alto);
}
