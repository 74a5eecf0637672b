/*
 * Draws enlarged check pictures for a person to inspect: a guide picture is rendered at three
 * times its size, and the rectangles and centres that the lesson tables hold for it are framed and
 * dotted on top. Table coordinates stay in picture pixels and are multiplied by aumento only at
 * the moment of drawing. escribirsuperposiciones runs the three overlay builders, then renders the
 * listed pictures plainly, and joins the results of the saves into one success flag.
 */
#include "resources/superposiciones.h"

#include <QDir>
#include <QFont>
#include <QPainter>
#include <QSvgRenderer>

#include "app/ventanas/textoqt.h"
#include "lessons/guiateclas.h"
#include "lessons/tablateclas.h"
#include "resources/dibujo.h"

namespace {

constexpr int aumento = 3;  // overlays are drawn larger so a one-pixel miss shows

// The background is filled first because transparent parts of the SVG leave it showing. The
// picture is then stretched over the whole enlarged image, so tamano must be the size that the
// table coordinates refer to.
QImage aumentado(const QString& recurso, QSize tamano, QColor fondo) {
    QImage imagen(tamano * aumento, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(fondo);
    QPainter pintor(&imagen);
    QSvgRenderer(recurso).render(&pintor, QRectF(QPointF(0, 0), tamano * aumento));
    return imagen;
}

void marco(QPainter& pintor, QRect r, QColor color) {
    pintor.setPen(QPen(color, 1));
    pintor.setBrush(Qt::NoBrush);
    // A one-pixel pen draws the right and bottom sides one pixel beyond the rectangle's size, so
    // both are pulled in by one. A rectangle at 10 and 20 wide then covers pixels 30 to 89 and not
    // 30 to 90.
    pintor.drawRect(QRect(r.topLeft() * aumento, r.size() * aumento).adjusted(0, 0, -1, -1));
}

void punto(QPainter& pintor, QPoint p, QColor color) {
    pintor.fillRect(QRect(p * aumento, QSize(aumento, aumento)), color);
}

QImage superposicionteclado() {
    QImage imagen = aumentado(QStringLiteral(":/imagenes/teclado.svg"), {413, 145}, Qt::white);
    QPainter pintor(&imagen);
    for (const Tecla& t : tablateclas()) {
        const Rectangulo& r = t.rectangulo;
        // QRect built from two points includes the second one, while the table's right and bottom
        // lie just outside the key, hence the two subtractions.
        marco(pintor, QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)), Qt::red);
        punto(pintor, {(r.left + r.right) / 2, (r.top + r.bottom) / 2}, Qt::darkGreen);
    }
    // The window's labels, roughly as an 8-point bold face sets them.
    QFont letra(QStringLiteral("DejaVu Sans"));
    letra.setPixelSize(11 * aumento);
    letra.setBold(true);
    pintor.setFont(letra);
    pintor.setPen(Qt::black);
    for (const Rotulo& r : rotulos())
        pintor.drawText(QRect(QPoint(r.posicion.left, r.posicion.top) * aumento, QSize(20, 16) * aumento),
                        Qt::AlignLeft | Qt::AlignTop, aqt(r.minuscula));
    return imagen;
}

QImage superposicionmanos() {
    QImage imagen = aumentado(QStringLiteral(":/imagenes/manos.svg"), {369, 145}, Qt::white);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    for (int d = 0; d < 10; ++d) {
        const Punto e = esquinadedo(Dedo(d));
        const QRect caja(e.left, e.top, anchocajadedo, altocajadedo);
        marco(pintor, caja, Qt::red);
        // The finger mark itself: a circle 17 across, centred in the box.
        pintor.setPen(QPen(Qt::blue, 1));
        // Halving with 2.0 keeps the half pixel when the box has an odd side, which the
        // whole-number dot below drops.
        pintor.drawEllipse(QPointF(e.left + anchocajadedo / 2.0, e.top + altocajadedo / 2.0) * aumento,
                           8.5 * aumento, 8.5 * aumento);
        punto(pintor, {e.left + anchocajadedo / 2, e.top + altocajadedo / 2}, Qt::darkGreen);
    }
    return imagen;
}

QImage superposicionexplicacion() {
    QImage imagen(tamanopanel * aumento, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(QColor(0xd4, 0xd0, 0xc8));  // the panel's usual colour
    QPainter pintor(&imagen);
    pintarpanel(pintor, aumento);
    for (const MarcasPagina& m : marcascatalogo()) {
        // Alpha 90 of 255 lets the arrow under its frame show through.
        marco(pintor, QRect(QPoint(m.flecha.left, m.flecha.top), tamanoflecha), QColor(200, 0, 0, 90));
        marco(pintor, QRect(QPoint(m.cuadro.left, m.cuadro.top), tamanocuadro), Qt::red);
        punto(pintor, puntaflecha(m.flecha), Qt::darkGreen);
        punto(pintor, centrocuadro(m.cuadro), Qt::darkGreen);
    }
    return imagen;
}

}  // namespace

bool escribirsuperposiciones(const char* carpeta) {
    const QDir destino(QString::fromLocal8Bit(carpeta));
    if (!QDir().mkpath(destino.filePath(QStringLiteral("vistas")))) return false;
    // The && chain stops at the first failed save, so later pictures are neither painted nor
    // written.
    bool bien = superposicionteclado().save(destino.filePath(QStringLiteral("teclado.png"))) &&
                superposicionmanos().save(destino.filePath(QStringLiteral("manos.png"))) &&
                superposicionexplicacion().save(destino.filePath(QStringLiteral("explicacion.png"))) &&
                panelexplicacion().save(destino.filePath(QStringLiteral("vistas/panelexplicacion@1.png")));
    for (const DibujoListado& d : dibujoslistados()) {
        QString nombre = d.recurso.mid(QStringLiteral(":/imagenes/").size());
        nombre = nombre.left(nombre.size() - 4).replace('/', '-');
        for (int escala : {1, 2})
            bien = bien &&
                   pintar(d.recurso, d.tamano * escala)
                       .save(destino.filePath(QStringLiteral("vistas/%1@%2.png").arg(nombre).arg(escala)));
    }
    return bien;
}
