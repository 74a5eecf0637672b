#include "app/ventanas/menulecciones.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>

namespace {

// A dark green tick, drawn at the screen's density: it reads on the menu's light ground and on its
// highlight, and by its shape without telling colours apart.
QIcon iconoaprobada() {
    const qreal escala = qApp->devicePixelRatio();
    QPixmap dibujo(QSize(16, 16) * escala);
    dibujo.setDevicePixelRatio(escala);
    dibujo.fill(Qt::transparent);
    QPainter pintor(&dibujo);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(QColor(0, 120, 40), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath trazo(QPointF(3, 8.5));
    trazo.lineTo(6.5, 12);
    trazo.lineTo(13, 4);
    pintor.drawPath(trazo);
    return QIcon(dibujo);
}

}  // namespace

void marcarlecciones(const std::array<QAction*, numlecciones>& items, const MarcasLecciones& marcas) {
    static const QIcon aprobada = iconoaprobada();
    for (std::size_t i = 0; i < items.size(); ++i) {
        QAction& item = *items[i];
        const MarcaLeccion& marca = marcas[i];
        item.setIcon(marca.aprobada ? aprobada : QIcon());
        QString texto = QStringLiteral("Lección %1").arg(i + 1);
        if (marca.reanudar) texto += QStringLiteral(" (continúa aquí)");
        item.setText(texto);
        QFont fuente = item.font();
        fuente.setBold(marca.reanudar);
        item.setFont(fuente);
    }
}
