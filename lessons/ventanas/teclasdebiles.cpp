#include "lessons/ventanas/teclasdebiles.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

#include "app/ventanas/dibujoqt.h"
#include "app/ventanas/teclassesion.h"
#include "app/ventanas/textoqt.h"
#include "lessons/guiateclas.h"

namespace {

constexpr int anchoteclado = 413, altoteclado = 145;
constexpr int margen = 8;
constexpr int altoleyenda = 64;

QRect rectangulo(const Rectangulo& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

}  // namespace

QColor VentanaTeclasDebiles::colorde(Banda banda) {
    // From pale yellow to deep red: the order reads in grey too, lighter for fewer errors.
    switch (banda) {
        case Banda::sindatos:
            return QColor(0, 0, 0, 0);
        case Banda::menos2:
            return QColor(255, 255, 178, 210);
        case Banda::menos5:
            return QColor(254, 204, 92, 210);
        case Banda::menos10:
            return QColor(253, 141, 60, 215);
        case Banda::menos20:
            return QColor(227, 26, 28, 220);
        case Banda::desde20:
            return QColor(128, 0, 38, 225);
    }
    return {};
}

VentanaTeclasDebiles::VentanaTeclasDebiles(Sesion& sesion, MenusPrincipal& menus)
    : QWidget(nullptr, Qt::Tool), sesion_(sesion), menus_(menus) {
    setWindowTitle(QStringLiteral("Teclas débiles"));
    setFixedSize(anchoteclado + 2 * margen, altoteclado + 2 * margen + altoleyenda);
    setMouseTracking(true);
}

void VentanaTeclasDebiles::mostrar(const CuentaTeclas& cuenta) {
    teclas_ = mapadebil(cuenta);
    update();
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
        const QRect caja = rectangulo(t.lugar).adjusted(1, 1, -1, -1);
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(colorde(t.banda));
        pintor.drawRoundedRect(caja, 3, 3);
    }
    QFont fuente(QStringLiteral("MS Sans Serif"));
    fuente.setPointSize(8);
    fuente.setBold(true);
    pintor.setFont(fuente);
    for (const Rotulo& r : rotulos()) {
        pintor.setPen(Qt::black);
        pintor.drawText(QPoint(r.posicion.left, r.posicion.top + pintor.fontMetrics().ascent()),
                        aqt(r.minuscula));
    }
    for (const TeclaDebil& t : teclas_) {
        if (!t.peor) continue;
        const QRect caja = rectangulo(t.lugar);
        pintor.setPen(QPen(Qt::black, 3));
        pintor.setBrush(Qt::NoBrush);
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
        const int x = margen + int(i % 3) * ancho, y = arriba + int(i / 3) * 18;
        const QRect muestra(x, y, 14, 14);
        pintor.setPen(QPen(Qt::gray, 1));
        pintor.setBrush(i == 0 ? QBrush(Qt::white) : QBrush(colorde(Banda(i))));
        pintor.drawRect(muestra);
        pintor.setPen(Qt::black);
        pintor.drawText(QRect(x + 20, y, ancho - 22, 14), Qt::AlignVCenter | Qt::AlignLeft,
                        aqt(leyendabandas()[i]));
    }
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
        const QPoint punto = ayuda->pos() - QPoint(margen, margen);
        for (const TeclaDebil& t : teclas_) {
            if (rectangulo(t.lugar).contains(punto)) {
                QToolTip::showText(ayuda->globalPos(), aqt(t.ayuda), this,
                                   rectangulo(t.lugar).translated(margen, margen));
                return true;
            }
        }
        QToolTip::hideText();
        evento->ignore();
        return true;
    }
    return QWidget::event(evento);
}

void VentanaTeclasDebiles::keyPressEvent(QKeyEvent* evento) {
    entregaralprincipal(sesion_, menus_, *evento);
}
