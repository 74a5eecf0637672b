/*
 * Draws the game with Qt widgets and feeds its input back. Juego calls the view methods to show,
 * hide and paint controls; the buttons and Timer1 call Juego's handlers in return, through the
 * session given to conectar. The child widgets are made together on the first call that shows or
 * paints something, while the timer exists from the start. The exercise text and the explanation
 * panel belong to others, so ponerexplicacion and conectar have to run before the game is entered.
 */
#include "game/ventanas/paneljuego.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <algorithm>

#include "app/ventanas/dibujoqt.h"
#include "app/ventanas/estiloventanas.h"
#include "app/ventanas/teclassesion.h"
#include "app/ventanas/textoqt.h"
#include "explain/ventanas/panelexplicacion.h"
#include "sesion/sesion.h"

namespace {

// The Left of each column's letter, shot and tank; letters start at Top 8, tanks stand at 200.
constexpr std::array<int, numcolumnas> leftletra{48, 104, 160, 224, 272};
// Each shot is 17 wide and starts 8 to the right of its 33-wide tank, which centres it: (33 - 17)
// / 2 = 8.
constexpr std::array<int, numcolumnas> leftdisparo{48, 104, 160, 216, 272};
constexpr std::array<int, numcolumnas> lefttanque{40, 96, 152, 208, 264};

const char* const instrucciones =
    "Para jugar pulsa el botón de Nuevo Juego,\n"
    "momento en el que empezarán a caer letras.\n"
    "Debes evitar que se estrellen contra los \n"
    "tanques, para ello debes destruirlas \n"
    "pulsando su tecla correspondiente.";

// Sized in pixels, not points, so that text keeps its proportion to the fixed pixel geometry at
// any screen resolution.
QFont fuente(int pixeles, bool negrita = false) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(pixeles);
    f.setBold(negrita);
    return f;
}

QLabel* rotulo(QWidget* padre, const char* texto, QRect marco, int pixeles, const QColor& color) {
    auto* label = new QLabel(QString::fromUtf8(texto), padre);
    label->setGeometry(marco);
    label->setFont(fuente(pixeles));
    QPalette paleta = label->palette();
    paleta.setColor(QPalette::WindowText, color);
    label->setPalette(paleta);
    return label;
}

}  // namespace

PanelJuegoQt::PanelJuegoQt(QWidget* ventana, QWidget* memo) : QWidget(ventana), memo_(memo) {
    setGeometry(8, 88, 521, 249);
    hide();
    Timer1.setInterval(100);
}

// The field and its controls are made when the game first asks for them, not at start-up: most
// sessions never play, and their fonts and pictures would be loaded before the login window.
void PanelJuegoQt::crear() {
    // Label1 stands for the whole set: crearcontroles makes it after the field, and nothing here
    // resets it, so the widgets and connections are made once.
    if (Label1) return;
    crearcampo();
    crearcontroles();
    // sesion_ is read at the click, not here, so conectar may come later than this but before any
    // click.
    connect(Button1, &QPushButton::clicked, this, [this] { sesion_->juego.Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { sesion_->juego.Button2Click(); });
}

// Bottom to top: tanks, shots, letters, "Game Over" and the title; the instructions box covers
// them all, as a text box covers labels.
void PanelJuegoQt::crearcampo() {
    for (std::size_t i = 0; i < numcolumnas; ++i) {
        tanques[i] = new DibujoQt(this, ":/imagenes/tanque.svg", {lefttanque[i], lineatanques, 33, 33});
        tanques[i]->show();
    }
    // Shots at 208 and hidden letters 'A' at 8 match Columna's defaults; Juego sends no column
    // that still equals them.
    for (std::size_t i = 0; i < numcolumnas; ++i)
        disparos[i] = new DibujoQt(this, ":/imagenes/disparo.svg", {leftdisparo[i], 208, 17, 17});
    for (std::size_t i = 0; i < numcolumnas; ++i) {
        letras[i] = new QLabel(QStringLiteral("A"), this);
        letras[i]->setObjectName(QStringLiteral("letra%1").arg(i + 1));
        letras[i]->setFont(fuente(24));
        letras[i]->move(leftletra[i], topsalidaletra);
        letras[i]->adjustSize();
        // An explicit hide keeps the letter hidden when the panel itself is shown; the title and
        // the instructions have none and appear with it.
        letras[i]->hide();
    }
    Label3 = rotulo(this, "Game Over", {88, 96, 164, 37}, 32, Qt::red);
    Label3->adjustSize();
    Label3->hide();
    Label4 = rotulo(this, "Misiles Alfabéticos", {40, 24, 262, 37}, 32, Qt::green);
    Label4->adjustSize();
    Memo2 = new QLabel(QString::fromUtf8(instrucciones), this);
    Memo2->setGeometry(40, 80, 265, 73);
    Memo2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Memo2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Bold 12 pixels, or what of it fits: this system's stand-in faces are wider than the original.
    // The label keeps its text half an x from its frame.
    const int sangria = Memo2->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    // Set outright because a framed label otherwise derives its indent from its current font,
    // which the next statement changes.
    Memo2->setIndent(sangria);
    // Geometry and frame are set by now, so contentsRect is the room inside the frame; the indent
    // is taken off as well.
    Memo2->setFont(fuentequecabe(fuente(12, true),
                                 {{Memo2->text(), Memo2->contentsRect().size() - QSize(sangria, sangria)}}));
    // Without this fill the field behind would show through, as a label paints no background of
    // its own by default.
    Memo2->setAutoFillBackground(true);
    QPalette blanco = Memo2->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    Memo2->setPalette(blanco);
}

void PanelJuegoQt::crearcontroles() {
    auto* GroupBox1 = new QGroupBox(QStringLiteral("Controles del Juego"), this);
    GroupBox1->setGeometry(336, 16, 169, 217);
    Button1 = new QPushButton(QStringLiteral("Nuevo Juego"), GroupBox1);
    Button1->setGeometry(16, 24, 137, 25);
    Button2 = new QPushButton(QStringLiteral("Volver a las lecciones"), GroupBox1);
    Button2->setGeometry(16, 56, 137, 25);
    auto* GroupBox2 = new QGroupBox(QString::fromUtf8("Puntuación"), GroupBox1);
    GroupBox2->setGeometry(16, 88, 137, 65);
    Label2 = new QLabel(QStringLiteral("0"), GroupBox2);
    Label2->setGeometry(8, 16, 113, 41);
    Label2->setFont(fuente(32));
    Label2->setAlignment(Qt::AlignCenter);
    Label1 = new QLabel(QStringLiteral("Velocidad del juego"), GroupBox1);
    Label1->setGeometry(24, 160, 93, 13);
    Label1->adjustSize();
    TrackBar1 = new QSlider(Qt::Horizontal, GroupBox1);
    TrackBar1->setGeometry(8, 176, 153, 33);
    // Juego adds 1 to the position, so letters fall 1 to 5 pixels a step.
    TrackBar1->setRange(0, 4);
    TrackBar1->setSingleStep(1);
    TrackBar1->setPageStep(1);
    TrackBar1->setTickInterval(1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setAccessibleName(Label1->text());
    Button1->installEventFilter(this);
    TrackBar1->installEventFilter(this);
}

void PanelJuegoQt::conectar(Sesion& sesion, MenusPrincipal& menus) {
    sesion_ = &sesion;
    menus_ = &menus;
    // Call conectar once: a second connection would run two steps at each tick.
    connect(&Timer1, &QTimer::timeout, this, [this] { sesion_->juego.Timer1Timer(); });
}

bool PanelJuegoQt::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress && (objeto == Button1 || objeto == TrackBar1)) {
        const auto& tecla = static_cast<QKeyEvent&>(*evento);
        // Keys without a character (arrows, Home, End) still move the speed bar.
        if (!tecla.text().isEmpty()) {
            // Consumed here, so Space typed during a game goes to the main window and doesn't
            // press Button1.
            entregaralprincipal(*sesion_, *menus_, tecla);
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void PanelJuegoQt::mostrar(ControlJuego control, bool visible) {
    crear();
    switch (control) {
        case ControlJuego::pjuego:
            setVisible(visible);
            // The exercise text and the explanation panel lie in the same place, so being visible
            // is not enough to be seen.
            if (visible) raise();
            break;
        case ControlJuego::Label3:
            Label3->setVisible(visible);
            break;
        case ControlJuego::Label4:
            Label4->setVisible(visible);
            break;
        case ControlJuego::Memo2:
            Memo2->setVisible(visible);
            break;
        case ControlJuego::Memo1:
            memo_->setVisible(visible);
            break;
        case ControlJuego::pexplicacion:
            explicacion_->setVisible(visible);
            break;
        case ControlJuego::lexplicacion:
            explicacion_->lexplicacion->setVisible(visible);
            if (visible) explicacion_->lexplicacion->raise();
            break;
    }
}

void PanelJuegoQt::pintarcolumna(std::int32_t columna, const Columna& estado) {
    crear();
    const auto i = static_cast<std::size_t>(columna);
    QLabel* letra = letras[i];
    letra->setText(aqt(std::string(1, estado.caracter)));
    // A label doesn't resize itself to new text: without this a W after an i would be cut off.
    letra->adjustSize();
    letra->move(leftletra[i], estado.topletra);
    letra->setVisible(estado.letravisible);
    disparos[i]->move(leftdisparo[i], estado.topdisparo);
    disparos[i]->setVisible(estado.disparovisible);
}

void PanelJuegoQt::ponerpuntuacion(const std::string& texto) {
    crear();
    Label2->setText(aqt(texto));
}

void PanelJuegoQt::encenderreloj(bool encendido) {
    if (encendido)
        Timer1.start();
    else
        Timer1.stop();
}

std::int32_t PanelJuegoQt::velocidad() const {
    // Needs the slider, which crear makes; the running clock ensures it, since Button1Click calls
    // mostrar before starting it.
    return TrackBar1->value();
}

void PanelJuegoQt::ajustarpanel() {
    resize(memo_->size());
}

void PanelJuegoQt::darfocoprincipal() {
    sesion_->darfocoprincipal();
}
