/*
 * Shows a keyboard picture tinted by how the learner does on each key, with a legend below and
 * figures in tooltips. mostrar turns the counts into teclas_, which painting and the tooltip
 * lookup both read. Key rectangles are relative to the picture, so painting shifts the origin by
 * the margin and the tooltip code converts in both directions.
 */
#include "lessons/ventanas/teclasdebiles.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>

#include "app/ventanas/colorqt.h"
#include "app/ventanas/cuadros.h"
#include "app/ventanas/dibujoqt.h"
#include "app/ventanas/teclassesion.h"
#include "app/ventanas/textoqt.h"
#include "lessons/guiateclas.h"

namespace {

constexpr int anchoteclado = 413, altoteclado = 145;
constexpr int margen = 8;
constexpr int altoleyenda = 64;
constexpr int altoboton = 25;

QRect rectangulo(const Rectangulo& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// The letters on a key: the colour that reads on its tint.
QColor colortinta(const TeclaDebil* tecla) {
    // A caption over no known key takes the letter colour of the band without data.
    return colorqt(colorletra(tecla ? tecla->banda : Banda::sindatos));
}

}  // namespace

VentanaTeclasDebiles::VentanaTeclasDebiles(Sesion& sesion, MenusPrincipal& menus)
    : QWidget(nullptr, Qt::Tool), sesion_(sesion), menus_(menus) {
    setWindowTitle(QStringLiteral("Teclas débiles"));
    // This comes to 413 + 16 = 429 wide and 145 + 16 + 64 + 25 + 8 = 258 high.
    setFixedSize(anchoteclado + 2 * margen, altoteclado + 2 * margen + altoleyenda + altoboton + margen);
    setMouseTracking(true);
    Cerrar = botoncerrar(*this);
    Cerrar->resize(Cerrar->sizeHint().width(), altoboton);
    Cerrar->move(width() - margen - Cerrar->width(), height() - margen - altoboton);
}

void VentanaTeclasDebiles::mostrar(const CuentaTeclas& cuenta) {
    teclas_ = mapadebil(cuenta);
    update();
    // Centred only when it was hidden, so refreshing an open window leaves it where the user put
    // it.
    if (!isVisible()) move(QApplication::primaryScreen()->availableGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}

void VentanaTeclasDebiles::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::white);
    pintor.translate(margen, margen);
    pintor.drawPixmap(0, 0, dibujosvg(":/imagenes/teclado.svg", QSize(anchoteclado, altoteclado), Qt::white));
    pintor.setRenderHint(QPainter::Antialiasing);
    for (const TeclaDebil& t : teclas_) {
        const auto tinte = colorbanda(t.banda);
        // A band without a colour leaves the picture's own key visible.
        if (!tinte) continue;
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(colorqt(*tinte));
        pintor.drawRoundedRect(rectangulo(t.lugar).adjusted(1, 1, -1, -1), 3, 3);
    }
    QFont fuente(QStringLiteral("MS Sans Serif"));
    fuente.setPointSize(8);
    fuente.setBold(true);
    pintor.setFont(fuente);
    for (const Rotulo& r : rotulos()) {
        // The caption's corner, moved one pixel right and down, is the point used to find the key
        // it belongs to.
        pintor.setPen(colortinta(teclaen(teclas_, {r.posicion.left + 1, r.posicion.top + 1})));
        // drawText takes the baseline, while the caption's position is its top, hence the ascent.
        pintor.drawText(QPoint(r.posicion.left, r.posicion.top + pintor.fontMetrics().ascent()),
                        aqt(r.minuscula));
    }
    // A separate pass after the tints and captions, so that neither covers a frame or its dot.
    for (const TeclaDebil& t : teclas_) {
        if (!t.peor) continue;
        const QRect caja = rectangulo(t.lugar);
        pintor.setPen(QPen(Qt::black, 3));
        pintor.setBrush(Qt::NoBrush);
        // Half of the 3-pixel pen falls outside the path, so insetting by 1.5 keeps the frame
        // within the key.
        pintor.drawRoundedRect(QRectF(caja).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
        pintor.setPen(QPen(Qt::white, 1));
        pintor.setBrush(Qt::black);
        pintor.drawEllipse(QPointF(caja.right() - 5, caja.top() + 5), 3.5, 3.5);
    }

    // The legend: one swatch per band with its words, then what the thick frame means.
    pintor.resetTransform();
    QFont letra = font();
    letra.setPointSize(8);
    pintor.setFont(letra);
    const int arriba = margen + altoteclado + 8;
    const int ancho = (width() - 2 * margen) / 3;
    for (std::size_t i = 0; i < numbandas; ++i) {
        // Three columns, filled row by row: band 4 lands in column 1, row 1, at x = 8 + 137 = 145
        // and y = 161 + 18 = 179.
        const int x = margen + int(i % 3) * ancho, y = arriba + int(i / 3) * 18;
        const QRect muestra(x, y, 14, 14);
        pintor.setPen(QPen(Qt::gray, 1));
        // A band without a tint gets a white swatch.
        pintor.setBrush(colorqt(colorbanda(Banda(i)).value_or(rgb(255, 255, 255))));
        pintor.drawRect(muestra);
        pintor.setPen(Qt::black);
        pintor.drawText(QRect(x + 20, y, ancho - 22, 14), Qt::AlignVCenter | Qt::AlignLeft,
                        aqt(leyendabandas()[i]));
    }
    // The frame's explanation takes the third row, at 161 + 36 = 197, which leaves two rows, or
    // six places, for the bands.
    const int y = arriba + 2 * 18;
    pintor.setPen(QPen(Qt::black, 3));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawRoundedRect(QRectF(margen + 1.5, y + 1.5, 11, 11), 2, 2);
    pintor.setPen(Qt::black);
    pintor.drawText(QRect(margen + 20, y, width() - 2 * margen - 20, 14), Qt::AlignVCenter | Qt::AlignLeft,
                    aqt(leyendapeores()));
}

bool VentanaTeclasDebiles::event(QEvent* evento) {
    if (evento->type() == QEvent::ToolTip) {
        auto* ayuda = static_cast<QHelpEvent*>(evento);
        // The mouse position includes the window's margin, which the key rectangles leave out.
        const QPoint punto = ayuda->pos() - QPoint(margen, margen);
        if (const TeclaDebil* t = teclaen(teclas_, {punto.x(), punto.y()})) {
            // The key's rectangle, moved back to window coordinates, makes Qt hide the tip once
            // the pointer leaves that key.
            QToolTip::showText(ayuda->globalPos(), aqt(t->ayuda), this,
                               rectangulo(t->lugar).translated(margen, margen));
            return true;
        }
        // Between keys or over the legend, a tip still showing from the last key is removed.
        QToolTip::hideText();
        evento->ignore();
        return true;
    }
    return QWidget::event(evento);
}

void VentanaTeclasDebiles::keyPressEvent(QKeyEvent* evento) {
    entregaralprincipal(sesion_, menus_, *evento);
}
