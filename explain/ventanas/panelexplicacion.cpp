/*
 * Puts the explanation's controls on screen with Qt widgets. The constructor builds or registers
 * them in controles_, indexed by ControlExplicacion, and later calls find their widget through
 * control(). Clicks travel the other way, from the buttons to Explicacion, once conectar has run.
 * The page text is a child of the window rather than of this frame, so its position, colours and
 * stacking are handled apart from the panel's.
 */
#include "explain/ventanas/panelexplicacion.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "app/ventanas/dibujoqt.h"
#include "app/ventanas/estiloventanas.h"
#include "app/ventanas/textoqt.h"
#include "explain/explicacion.h"

namespace {

// The square that frames one key: a rounded rectangle with a red brush.
class Cuadro : public QWidget {
  public:
    explicit Cuadro(QWidget* padre) : QWidget(padre) {
        // Marks are placed with move alone, so this size stays. The square lets mouse events
        // through and starts hidden until a page with marks shows it.
        resize(13, 12);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pintor(this);
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.setPen(QPen(Qt::black, 1));
        pintor.setBrush(Qt::red);
        // The one-pixel pen is centred on the outline. Moving each edge in by half a pixel makes
        // it run from 0.5 to 12.5 across, so the stroke fills whole pixels and is not clipped.
        pintor.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
};

// The system colour of inactive caption text, which the panel and its text wear.
const QColor colorpanel(216, 228, 248);

// The enumerators run from Memo1 at 0 to Button5 at 12, so the table needs at least 13 slots, and
// a new enumerator needs its own entry.
std::size_t indice(ControlExplicacion control) {
    return static_cast<std::size_t>(control);
}

}  // namespace

PanelExplicacionQt::PanelExplicacionQt(QWidget* ventana, QWidget* memo)
    : QFrame(ventana), lexplicacion(new QLabel(ventana)), memo_(memo) {
    setGeometry(8, 88, 521, 249);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, colorpanel);
    setPalette(paleta);
    hide();

    // Bottom to top: hands, keyboard, arrow, square, title, then the buttons above every picture.
    controles_[indice(ControlExplicacion::imanoi)] =
        new DibujoQt(this, ":/imagenes/manoizquierda.svg", {16, 104, 113, 137});
    controles_[indice(ControlExplicacion::imanod)] =
        new DibujoQt(this, ":/imagenes/manoderecha.svg", {352, 104, 113, 137});
    controles_[indice(ControlExplicacion::iteclado)] =
        new DibujoQt(this, ":/imagenes/tecladoexplicacion.svg", {136, 160, 209, 81});
    // Only the size matters here; mover sets the position before the arrow is shown.
    controles_[indice(ControlExplicacion::iflecha)] =
        new DibujoQt(this, ":/imagenes/flecha.svg", {0, 0, 17, 49});
    controles_[indice(ControlExplicacion::icuadro)] = new Cuadro(this);
    controles_[indice(ControlExplicacion::Image12)] =
        new DibujoQt(this, ":/imagenes/titulo.svg", {0, 0, 521, 249});
    const auto boton = [this](const char* texto, QRect marco) {
        auto* b = new QPushButton(QString::fromLatin1(texto), this);
        b->setGeometry(marco);
        return b;
    };
    controles_[indice(ControlExplicacion::Button3)] = boton("Iniciar", {456, 216, 57, 25});
    controles_[indice(ControlExplicacion::Button4)] = boton("-->", {488, 136, 25, 25});
    controles_[indice(ControlExplicacion::Button5)] = boton("<--", {488, 176, 25, 25});
    // The captions are bare arrows, so screen readers get a spoken name instead.
    controles_[indice(ControlExplicacion::Button4)]->setAccessibleName(QStringLiteral("Página siguiente"));
    controles_[indice(ControlExplicacion::Button5)]->setAccessibleName(QStringLiteral("Página anterior"));

    // These are window coordinates. Less the panel's origin of 8, 88 the text starts at 136, 8:
    // level with the keyboard's left edge, as wide as it, and ending at 153, above its top at 160.
    lexplicacion->setGeometry(144, 96, 209, 145);
    lexplicacion->setContentsMargins(0, 2, 0, 0);  // room for the accent of a capital on the first line
    lexplicacion->setWordWrap(true);
    lexplicacion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lexplicacion->setAutoFillBackground(true);
    // The label does not inherit from the panel, so the palette is copied, after the panel's own
    // colour has been set.
    lexplicacion->setPalette(palette());
    fuentepagina_ = QFont(QStringLiteral("MS Sans Serif"));
    fuentepagina_.setPixelSize(12);
    lexplicacion->setFont(fuentepagina_);
    lexplicacion->hide();

    controles_[indice(ControlExplicacion::Memo1)] = memo_;
    controles_[indice(ControlExplicacion::pexplicacion)] = this;
    controles_[indice(ControlExplicacion::lexplicacion)] = lexplicacion;
}

// Call this once: a second call would connect each button again and turn two pages per click. The
// lambdas hold explicacion by reference, so it must outlive these connections.
void PanelExplicacionQt::conectar(Explicacion& explicacion) {
    connect(static_cast<QPushButton*>(control(ControlExplicacion::Button3)), &QPushButton::clicked, this,
            [&explicacion] { explicacion.Button3Click(); });
    connect(static_cast<QPushButton*>(control(ControlExplicacion::Button4)), &QPushButton::clicked, this,
            [&explicacion] { explicacion.Button4Click(); });
    connect(static_cast<QPushButton*>(control(ControlExplicacion::Button5)), &QPushButton::clicked, this,
            [&explicacion] { explicacion.Button5Click(); });
}

QWidget* PanelExplicacionQt::control(ControlExplicacion control) const {
    // The game panel has its own member instead of a table slot; mostrar skips it while it is
    // null.
    if (control == ControlExplicacion::pjuego) return pjuego_;
    return controles_[indice(control)];
}

void PanelExplicacionQt::mostrar(ControlExplicacion c, bool visible) {
    if (QWidget* w = control(c)) {
        w->setVisible(visible);
        // raise acts among siblings, so the order of mostrar calls decides which overlapping
        // control ends up on top.
        if (visible) w->raise();
    }
    // The page text lies over the panel: raised again whenever the panel comes up.
    if (visible && c == ControlExplicacion::pexplicacion) lexplicacion->raise();
}

void PanelExplicacionQt::mover(ControlExplicacion c, Punto posicion) {
    control(c)->move(posicion.left, posicion.top);
}

// The design's 12 pixels, smaller on a page the stand-in face would cut short.
void PanelExplicacionQt::ponertexto(const std::string& texto) {
    // The text goes in first because the fit reads it back from the label. Fitting starts from
    // fuentepagina_ each time, so a long page's smaller font does not carry over to the next.
    lexplicacion->setText(aqt(texto));
    lexplicacion->setFont(
        fuentequecabe(fuentepagina_, {{lexplicacion->text(), lexplicacion->contentsRect().size(), true}}));
}

void PanelExplicacionQt::darfoco(ControlExplicacion c) {
    QWidget* w = control(c);
    w->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
}
