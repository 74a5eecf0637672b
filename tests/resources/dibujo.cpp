/*
 * Rasterises the SVG resources onto transparent, premultiplied ARGB images and derives the
 * geometry that the tests compare with those pixels. Single pictures fill the size they are given,
 * while the panel functions place pictures through the frame constants of the header, so results
 * share panel coordinates. The catalogue marks, once duplicates are removed, feed the two point
 * helpers, whose results index directly into such a panel image. A flood fill and a reader of the
 * README table supply the remaining expectations.
 */
#include "resources/dibujo.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <algorithm>
#include <deque>

QImage pintar(const QString& recurso, QSize tamano) {
    QImage imagen(tamano, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::transparent);
    QSvgRenderer dibujo(recurso);
    QPainter pintor(&imagen);
    dibujo.render(&pintor, QRectF(QPointF(0, 0), tamano));
    return imagen;
}

// Only a band of 16 pixels on each side is inspected, so paint landing farther out is not
// reported. Subtracting the margin turns image column 15 into -1, the first column left of the
// frame.
QRect fueradelmarco(const QString& recurso, QSize tamano) {
    constexpr int margen = 16;
    QImage imagen(tamano + QSize(2 * margen, 2 * margen), QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::transparent);
    QSvgRenderer dibujo(recurso);
    QPainter pintor(&imagen);
    dibujo.render(&pintor, QRectF(QPointF(margen, margen), tamano));
    pintor.end();
    const QRect marco(QPoint(margen, margen), tamano);
    QRect fuera;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if (!marco.contains(x, y) && qAlpha(imagen.pixel(x, y)) != 0)
                fuera |= QRect(x - margen, y - margen, 1, 1);
    return fuera;
}

void pintarpanel(QPainter& pintor, double escala) {
    const struct {
        const char* recurso;
        QRect sitio;
    } capas[] = {{":/imagenes/manoizquierda.svg", sitiomanoizquierda},
                 {":/imagenes/manoderecha.svg", sitiomanoderecha},
                 {":/imagenes/tecladoexplicacion.svg", sitioteclado}};
    for (const auto& c : capas) {
        // Position and size scale together: at escala 2 the keyboard frame 136, 160, 209 × 81
        // becomes 272, 320, 418 × 162.
        const QRectF sitio(QPointF(c.sitio.topLeft()) * escala, QSizeF(c.sitio.size()) * escala);
        // Clipped to its frame, as the window draws it, so a shape cut at the edge shows cut here.
        pintor.setClipRect(sitio);
        QSvgRenderer(QString::fromLatin1(c.recurso)).render(&pintor, sitio);
    }
    // Setting the clip rectangle replaces whatever clip the caller had, and this leaves clipping
    // off, so a caller needing its own clip must set it again.
    pintor.setClipping(false);
}

QImage panelexplicacion() {
    QImage panel(tamanopanel, QImage::Format_ARGB32_Premultiplied);
    panel.fill(Qt::transparent);
    QPainter pintor(&panel);
    pintarpanel(pintor, 1);
    return panel;
}

QImage partetecladoexplicacion(const QString& elemento, QColor fondo) {
    QImage panel(tamanopanel, QImage::Format_ARGB32_Premultiplied);
    panel.fill(Qt::transparent);
    QSvgRenderer dibujo(QStringLiteral(":/imagenes/tecladoexplicacion.svg"));
    // The element's bounds are in the picture's units; the frame maps the whole picture.
    const QRectF parte = dibujo.boundsOnElement(elemento);
    // Panel pixels per picture unit, separately for each axis; a view box 418 units wide would
    // give 209 / 418 = 0.5.
    const double ex = sitioteclado.width() / dibujo.viewBoxF().width(),
                 ey = sitioteclado.height() / dibujo.viewBoxF().height();
    QPainter pintor(&panel);
    pintor.fillRect(sitioteclado, fondo);
    // Rendering a single element stretches it to the rectangle passed, so its own bounds must be
    // scaled and shifted to keep it where the whole picture would show it.
    dibujo.render(&pintor, elemento,
                  QRectF(sitioteclado.x() + parte.x() * ex, sitioteclado.y() + parte.y() * ey,
                         parte.width() * ex, parte.height() * ey));
    return panel;
}

std::vector<MarcasPagina> marcascatalogo() {
    std::vector<MarcasPagina> marcas;
    for (std::int32_t leccion = 1; leccion <= 20; ++leccion)
        for (std::int32_t pagina = 0; pagina < numpaginas(leccion); ++pagina) {
            const auto& m = paginaexplicacion(leccion, pagina).marcas;
            if (!m) continue;
            // Arrow and square must both coincide: the same arrow with a different square is kept
            // as another entry.
            const auto igual = [&](const MarcasPagina& o) {
                return o.flecha.left == m->flecha.left && o.flecha.top == m->flecha.top &&
                       o.cuadro.left == m->cuadro.left && o.cuadro.top == m->cuadro.top;
            };
            if (std::none_of(marcas.begin(), marcas.end(), igual)) marcas.push_back(*m);
        }
    return marcas;
}

// The box covers rows top to top + 48, so an arrow at 100, 50 gives 108, 99, just below it.
QPoint puntaflecha(Punto flecha) {
    return {flecha.left + tamanoflecha.width() / 2, flecha.top + tamanoflecha.height()};
}

QPoint centrocuadro(Punto cuadro) {
    return {cuadro.left + tamanocuadro.width() / 2, cuadro.top + tamanocuadro.height() / 2};
}

// A breadth-first fill through the four direct neighbours, so a dark line that is only diagonally
// connected still stops it. The result is indexed as y * width + x.
std::vector<bool> fondoabierto(const QImage& imagen) {
    const int ancho = imagen.width(), alto = imagen.height();
    std::vector<bool> fondo(std::size_t(ancho) * alto, false);
    std::deque<QPoint> pendientes;
    const auto visitar = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= ancho || y >= alto) return;
        const std::size_t i = std::size_t(y) * ancho + x;
        // Grey ignores alpha, so a fully transparent pixel reads as black and blocks the fill just
        // as an outline does.
        if (fondo[i] || qGray(imagen.pixel(x, y)) < 128) return;
        // Marking before queueing lets each pixel enter the queue at most once, which also makes
        // the corners, seeded twice below, harmless.
        fondo[i] = true;
        pendientes.emplace_back(x, y);
    };
    for (int x = 0; x < ancho; ++x) visitar(x, 0), visitar(x, alto - 1);
    for (int y = 0; y < alto; ++y) visitar(0, y), visitar(ancho - 1, y);
    while (!pendientes.empty()) {
        const QPoint p = pendientes.front();
        pendientes.pop_front();
        visitar(p.x() + 1, p.y()), visitar(p.x() - 1, p.y()), visitar(p.x(), p.y() + 1),
            visitar(p.x(), p.y() - 1);
    }
    return fondo;
}

std::vector<DibujoListado> dibujoslistados() {
    QFile indice(QStringLiteral(TECLARIO_FUENTES "/resources/README.md"));
    std::vector<DibujoListado> lista;
    // An unreadable README yields an empty list, so callers that merely loop over it would check
    // nothing.
    if (!indice.open(QIODevice::ReadOnly | QIODevice::Text)) return lista;
    // A picture's row: | `imagenes/nombre.svg` | width × height | ...
    static const QRegularExpression fila(QStringLiteral("^\\| `([^`]+\\.svg)` \\| (\\d+) × (\\d+) \\|"));
    for (const QString& linea : QString::fromUtf8(indice.readAll()).split('\n')) {
        const auto m = fila.match(linea);
        if (m.hasMatch())
            lista.push_back({":/" + m.captured(1), QSize(m.captured(2).toInt(), m.captured(3).toInt())});
    }
    return lista;
}
