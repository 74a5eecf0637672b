/*
 * Holds the exercise text, lays it out and paints it one character at a time. letras_ runs
 * parallel to texto_, one entry per UTF-16 unit, and carries each character's format and
 * judgement. A change of text, size or style only marks the layout as stale, and
 * asegurardisposicion rebuilds it when a position is next needed; a change of colour, judgement or
 * box just repaints. disponer also empties the caches of positions, glyphs and underlines, which
 * xde, glifosde and subrayadode fill again on demand. A keystroke comes in through recolorear,
 * which paints at once.
 */
#include "app/ventanas/memoejercicio.h"

#include <QAccessible>
#include <QGlyphRun>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <algorithm>

#include "app/ventanas/accesiblememo.h"
#include "app/ventanas/accesibles.h"
#include "app/ventanas/colorqt.h"
#include "app/ventanas/textoqt.h"

namespace {

// Room in pixels round the text. The layout knows nothing of it or of scrolling: a layout point is
// drawn at itself plus margen minus the scroll value, and indiceen, rectangulocaracter and
// pintarlinea must all agree on that.
constexpr int margen = 3;
constexpr std::int32_t tamanodiseno = 8;  // the design font of the box, for a size of 0
const char* const familia = "MS Sans Serif";

// Tells both when a style change calls for a new layout and where disponer starts a new format
// range.
bool mismoestilo(const EstiloLetra& a, const EstiloLetra& b) {
    return a.negrita == b.negrita && a.cursiva == b.cursiva && a.subrayado == b.subrayado &&
           a.tachado == b.tachado;
}

}  // namespace

MemoEjercicio::MemoEjercicio(QWidget* padre) : QAbstractScrollArea(padre), fondo_(rgb(255, 255, 255)) {
    // With the bar always there the viewport keeps its width, so lines do not wrap anew when the
    // text outgrows the view.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::ClickFocus);
    nombrarbarras(*this);
    setAttribute(Qt::WA_InputMethodEnabled);  // a dead key and a vowel arrive as one commit
    // Qt then erases nothing before painting, so paintEvent has to fill the whole of its clip
    // itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setCursor(Qt::IBeamCursor);
    QTextOption opcion;
    // A word longer than a line is broken inside rather than cut off at the edge.
    opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    disposicion_.setTextOption(opcion);
    // Without the cache a QTextLayout drops most of what it worked out at endLayout, and the later
    // questions about positions and glyphs would have to shape the text again.
    disposicion_.setCacheEnabled(true);
}

bool MemoEjercicio::tienefoco() const {
    return hasFocus();
}

void MemoEjercicio::darfoco() {
    // Activated first, since setFocus takes effect only once the window is the active one.
    window()->activateWindow();
    setFocus(Qt::OtherFocusReason);
}

// Judges one character and puts the cursor after it; an index outside the text is ignored. It uses
// repaint, not update, so the result is on screen before the call returns.
void MemoEjercicio::recolorear(std::int32_t indice, Color color, Juzgado juicio) {
    if (indice < 0 || indice >= longitud()) return;
    Letra& letra = letras_[static_cast<std::size_t>(indice)];
    letra.color = color;
    // This is the mark of a judged character, apart from estilo.subrayado, which belongs to its
    // font.
    letra.subrayado = true;
    letra.error = juicio == Juzgado::error;
    const QRect juzgado = rectangulocaracter(indice);
    cursor_ = indice + 1;
    // The box moves on with the same repaint when the next character is on the same line.
    const QRect caja = caja_ && cursor_ < longitud() ? rectangulocaracter(cursor_) : QRect();
    // caja is empty with the box off or at the end of the text, and the union is then the judged
    // character alone. When the next character starts another line, one rectangle round both would
    // take in nearly two whole lines, so each is painted by itself.
    if (caja.isEmpty() || caja.top() == juzgado.top()) {
        viewport()->repaint(juzgado | caja);
    } else {
        viewport()->repaint(juzgado);
        viewport()->repaint(caja);
    }
    mostrarcursor();
    // Skipped unless an assistive tool is listening, which keeps the cost off ordinary keystrokes.
    if (QAccessible::isActive()) avisarjuicio(*this, indice);
}

// The format for later text, the box and the error shape stay as they were set; the scroll range
// follows at the next layout.
void MemoEjercicio::borrar() {
    texto_.clear();
    letras_.clear();
    cursor_ = 0;
    sindisponer_ = true;
    viewport()->update();
}

// Touches no character already there: it counts for the paragraphs added afterwards.
void MemoEjercicio::formatosiguiente(std::int32_t tamano, Color color) {
    tamanosiguiente_ = tamano > 0 ? tamano : tamanodiseno;
    colorsiguiente_ = color;
}

void MemoEjercicio::anadirparrafo(const std::string& texto) {
    texto_ += aqt(texto);
    // Only the new entries take the format given here. With 10 entries and 5 units added, 10 to 14
    // get it and 0 to 9 keep theirs. No line break is added between paragraphs.
    letras_.resize(static_cast<std::size_t>(texto_.size()),
                   Letra{colorsiguiente_, tamanosiguiente_, EstiloLetra{}, 0, false, false});
    sindisponer_ = true;
    viewport()->update();
}

void MemoEjercicio::cursoralprincipio() {
    movercursor(0);
    verticalScrollBar()->setValue(0);
}

std::int32_t MemoEjercicio::longitud() const {
    return static_cast<std::int32_t>(letras_.size());
}

// The index is not checked, here or in the setters below and juicio: it must lie from 0 to
// longitud() - 1.
Color MemoEjercicio::colorcaracter(std::int32_t indice) const {
    return letras_[static_cast<std::size_t>(indice)].color;
}

void MemoEjercicio::ponertamano(std::int32_t indice, std::int32_t tamano) {
    Letra& letra = letras_[static_cast<std::size_t>(indice)];
    if (letra.tamano == tamano) return;
    letra.tamano = tamano > 0 ? tamano : tamanodiseno;
    // Widths change with the size, so the layout is stale. Only the flag is set: formatting a
    // thousand characters in a row costs one layout, not a thousand.
    sindisponer_ = true;
    viewport()->update();
}

void MemoEjercicio::ponerestilo(std::int32_t indice, EstiloLetra estilo) {
    Letra& letra = letras_[static_cast<std::size_t>(indice)];
    if (mismoestilo(letra.estilo, estilo)) return;
    letra.estilo = estilo;
    sindisponer_ = true;
    viewport()->update();
}

void MemoEjercicio::ponerjuego(std::int32_t indice, std::uint8_t juego) {
    // No repaint follows, as neither the layout nor the drawing below reads juego.
    letras_[static_cast<std::size_t>(indice)].juego = juego;
}

void MemoEjercicio::ponercolor(std::int32_t indice, Color color) {
    Letra& letra = letras_[static_cast<std::size_t>(indice)];
    if (letra.color == color) return;
    letra.color = color;
    // Colour is applied by the pen while painting, so layout and cached glyphs stay valid and one
    // character's area is enough.
    viewport()->update(rectangulocaracter(indice));
}

std::int32_t MemoEjercicio::puntoinsercion() const {
    return cursor_;
}

void MemoEjercicio::ponerpuntoinsercion(std::int32_t punto) {
    // longitud() itself is allowed, the place after the last character. In a text of 40, a request
    // for 55 gives 40 and one for -3 gives 0.
    movercursor(std::clamp(punto, 0, longitud()));
}

void MemoEjercicio::movercursor(std::int32_t cursor) {
    // The cursor shows only as the box, so without it nothing needs painting. update merely queues
    // the areas, and by the time they are painted cursor_ holds the new place. At the end of the
    // text there is no character to box.
    if (caja_ && cursor != cursor_) {
        if (cursor_ < longitud()) viewport()->update(rectangulocaracter(cursor_));
        if (cursor < longitud()) viewport()->update(rectangulocaracter(cursor));
    }
    cursor_ = cursor;
}

void MemoEjercicio::marcarcaracter(bool marcado) {
    if (marcado == caja_) return;
    caja_ = marcado;
    if (cursor_ < longitud()) viewport()->update(rectangulocaracter(cursor_));
}

void MemoEjercicio::marcarformaerrores(bool marcada) {
    if (marcada == formaerrores_) return;
    formaerrores_ = marcada;
    viewport()->update();
}

std::optional<Juzgado> MemoEjercicio::juicio(std::int32_t indice) const {
    const Letra& letra = letras_[static_cast<std::size_t>(indice)];
    // Not judged yet, which is neither right nor wrong.
    if (!letra.subrayado) return std::nullopt;
    return letra.error ? Juzgado::error : Juzgado::acierto;
}

// Takes a point of the viewport and gives the character under it, or -1 beside, above or below the
// text.
std::int32_t MemoEjercicio::indiceen(QPoint punto) {
    asegurardisposicion();
    // Undoes margin and scroll: scrolled by 100, a point at y = 20 lies at 20 - (3 - 100) = 117 in
    // the layout.
    const QPointF enlinea = QPointF(punto) - QPointF(margen, margen - verticalScrollBar()->value());
    for (int i = 0; i < disposicion_.lineCount(); ++i) {
        const QTextLine linea = disposicion_.lineAt(i);
        if (enlinea.y() < linea.y() || enlinea.y() >= linea.y() + linea.height()) continue;
        if (enlinea.x() < 0 || enlinea.x() >= linea.naturalTextWidth()) return -1;
        // CursorOnCharacter picks the character under the point, not the nearest gap between two.
        // The minimum keeps the answer an index into letras_.
        return std::min(linea.xToCursor(enlinea.x(), QTextLine::CursorOnCharacter), longitud() - 1);
    }
    return -1;
}

void MemoEjercicio::ponerfondo(Color color) {
    fondo_ = color;
    viewport()->update();
}

// Gives the left edge of a character within its line, from equis_. The layout must be up to date,
// since disponer sizes the tables read here.
qreal MemoEjercicio::xde(const QTextLine& linea, std::int32_t indice) {
    const auto numero = static_cast<std::size_t>(linea.lineNumber());
    if (!lineamedida_[numero]) {
        // Measuring every character of the line at once costs what measuring one does twice.
        const int fin = linea.textStart() + linea.textLength();
        for (int i = linea.textStart(); i < fin; ++i)
            equis_[static_cast<std::size_t>(i)] = linea.cursorToX(i);
        lineamedida_[numero] = true;
    }
    const int fin = linea.textStart() + linea.textLength();
    if (indice < fin) return equis_[static_cast<std::size_t>(indice)];
    // The line's end is asked for each time: the entry at fin belongs to the first character of
    // the next line, which has its own x.
    return linea.cursorToX(fin);
}

QRect MemoEjercicio::rectangulocaracter(std::int32_t indice) {
    asegurardisposicion();
    const QTextLine linea = disposicion_.lineForTextPosition(indice);
    if (!linea.isValid()) return {};
    const qreal x1 = xde(linea, indice);
    const qreal x2 = xde(linea, indice + 1);
    // A little to either side for italic overhang and antialiased edges; the neighbours drawn
    // inside that strip come out the same.
    const QRectF rectangulo(std::min(x1, x2) - 2, linea.y(), std::abs(x2 - x1) + 4, linea.height());
    // From x 50 to 57 on a line at y = 26, unscrolled, the rectangle starts at 50 - 2 + 3 = 51, is
    // 7 + 4 = 11 wide and has its top at 29.
    return rectangulo.translated(margen, margen - verticalScrollBar()->value()).toAlignedRect();
}

void MemoEjercicio::paintEvent(QPaintEvent* evento) {
    asegurardisposicion();
    QPainter pintor(viewport());
    const QRect recorte = evento->rect();
    pintor.fillRect(recorte, colorqt(fondo_));
    const int arriba = verticalScrollBar()->value() - margen;
    for (int i = 0; i < disposicion_.lineCount(); ++i) {
        const QTextLine linea = disposicion_.lineAt(i);
        const int y = static_cast<int>(linea.y()) - arriba;
        if (y + linea.height() < recorte.top()) continue;
        // Lines run downwards, so none after this one can reach the clip.
        if (y > recorte.bottom()) break;
        pintarlinea(pintor, linea, recorte);
    }
}

// Draws the part of one line that lies in `recorte`, one stretch of equal colour and underline
// at a time, in the characters' colour. A keystroke repaints a few characters of one line: their
// positions, glyphs and underline come from what the layout measured once, not measured again.
void MemoEjercicio::pintarlinea(QPainter& pintor, const QTextLine& linea, const QRect& recorte) {
    const QPointF origen(margen, margen - verticalScrollBar()->value());
    const int inicio = linea.textStart();
    const int fin = inicio + linea.textLength();
    xde(linea, inicio);  // the line's positions, measured once
    const auto primero = equis_.begin() + inicio, ultimo = equis_.begin() + fin;
    // The characters whose box meets the strip, and one more to either side for overhangs.
    int desde = int(std::upper_bound(primero, ultimo, recorte.left() - origen.x()) - equis_.begin()) - 2;
    // upper_bound needs the positions in rising order. With characters at 0, 7, 14, 21 and 28 and
    // a strip from 15 to 19, both searches give 3, so desde is 1 and hasta 4: character 2 lies in
    // the strip, and 1 and 3 are its neighbours.
    int hasta = int(std::upper_bound(primero, ultimo, recorte.right() + 1 - origen.x()) - equis_.begin()) + 1;
    desde = std::max(inicio, desde);
    // Both ends are held inside the line, as the entries beyond it hold positions of other lines.
    hasta = std::min(fin, hasta);
    // The neighbours are drawn whole, but outside the strip the ground was not filled again:
    // without the clip their smoothed edges would be painted twice and grow darker.
    pintor.setClipRect(recorte);
    if (caja_ && cursor_ >= inicio && cursor_ < fin) {
        // A pixel wider on either side, so a narrow letter (i, j, l) still shows its box; the
        // neighbours' letters are drawn over it, and a keystroke's repaint reaches that far.
        const qreal x1 = xde(linea, cursor_), x2 = xde(linea, cursor_ + 1);
        pintor.fillRect(QRectF(origen.x() + std::min(x1, x2) - 1, origen.y() + linea.y(),
                               std::abs(x2 - x1) + 2, linea.height()),
                        colorqt(colorcajasiguiente));
    }
    while (desde < hasta) {
        const Letra& primera = letras_[static_cast<std::size_t>(desde)];
        int tramo = desde + 1;
        while (tramo < hasta && mismotramo(letras_[static_cast<std::size_t>(tramo)], primera)) ++tramo;
        pintor.setPen(colorqt(primera.color));
        for (int i = desde; i < tramo; ++i)
            for (const QGlyphRun& glifos : glifosde(linea, i)) pintor.drawGlyphRun(origen, glifos);
        if (primera.subrayado) {
            const qreal x1 = xde(linea, desde);
            const qreal x2 = xde(linea, tramo);
            const Subrayado& s = subrayadode(primera);
            // The underline's place is counted from the baseline, which lies linea.ascent() below
            // the top of the line. The first character's font sets it for the whole stretch.
            const qreal y = origen.y() + linea.y() + linea.ascent() + s.posicion;
            pintarsubrayado(pintor, primera, QRectF(origen.x() + x1, y, x2 - x1, s.grosor));
        }
        desde = tramo;
    }
    pintor.setClipping(false);
}

// A wrong character parts a stretch only while the error shape is on; otherwise right and wrong
// differ in colour alone.
bool MemoEjercicio::mismotramo(const Letra& a, const Letra& b) const {
    return a.color == b.color && a.subrayado == b.subrayado && (!formaerrores_ || a.error == b.error);
}

// A straight line under a judged character; with the error shape on, a wrong one gets a wave of the
// line's thickness, a pixel above and below the line, which stays within the line's descent.
void MemoEjercicio::pintarsubrayado(QPainter& pintor, const Letra& primera, QRectF raya) {
    if (!(formaerrores_ && primera.error)) {
        pintor.fillRect(raya, colorqt(primera.color));
        return;
    }
    constexpr qreal paso = 2;  // half a wave
    const qreal medio = raya.center().y();
    QPainterPath onda(QPointF(raya.left(), medio));
    bool arriba = true;
    // From 10 to 15 the wave goes up at 12, down at 14 and up again at 15, where the last step is
    // cut to the end of the line.
    for (qreal x = raya.left() + paso; x < raya.right() + paso; x += paso, arriba = !arriba)
        onda.lineTo(std::min(x, raya.right()), medio + (arriba ? -1 : 1));
    // Pen, brush and hint are put back, so the wave leaves no trace in what is drawn next.
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.setPen(QPen(colorqt(primera.color), raya.height()));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawPath(onda);
    pintor.restore();
}

// Glyph positions are relative to the layout, so they outlast scrolling and recolouring. The
// reference returned holds until the next disponer, which empties the table.
const QList<QGlyphRun>& MemoEjercicio::glifosde(const QTextLine& linea, std::int32_t indice) {
    auto& glifos = glifos_[static_cast<std::size_t>(indice)];
    if (!glifos) glifos = linea.glyphRuns(indice, 1);
    return *glifos;
}

const MemoEjercicio::Subrayado& MemoEjercicio::subrayadode(const Letra& letra) {
    // The four flags add at most 15, so sizes never share a key: 8 points in bold italic gives 8 *
    // 16 + 1 + 2 = 131.
    const int clave = letra.tamano * 16 + (letra.estilo.negrita ? 1 : 0) + (letra.estilo.cursiva ? 2 : 0) +
                      (letra.estilo.subrayado ? 4 : 0) + (letra.estilo.tachado ? 8 : 0);
    auto hallado = subrayados_.find(clave);
    if (hallado == subrayados_.end()) {
        const QFontMetricsF medidas(fuentede(letra));
        hallado =
            subrayados_
                .emplace(clave, Subrayado{medidas.underlinePos(), std::max<qreal>(1, medidas.lineWidth())})
                .first;
    }
    return hallado->second;
}

void MemoEjercicio::resizeEvent(QResizeEvent* evento) {
    QAbstractScrollArea::resizeEvent(evento);
    // A new width wraps the lines elsewhere. The layout is rebuilt at once so that the scroll
    // range fits the new size without waiting for a paint.
    sindisponer_ = true;
    asegurardisposicion();
}

// A click does not move the cursor; it is only announced, and whoever listens decides.
void MemoEjercicio::mousePressEvent(QMouseEvent* evento) {
    evento->accept();
    emit pulsado();
}

QFont MemoEjercicio::fuentede(const Letra& letra) const {
    QFont fuente(familia);
    fuente.setPointSize(letra.tamano);
    fuente.setBold(letra.estilo.negrita);
    fuente.setItalic(letra.estilo.cursiva);
    fuente.setUnderline(letra.estilo.subrayado);
    fuente.setStrikeOut(letra.estilo.tachado);
    return fuente;
}

void MemoEjercicio::asegurardisposicion() {
    if (sindisponer_) disponer();
}

void MemoEjercicio::disponer() {
    // Cleared before the work, so that a call coming back to asegurardisposicion meanwhile does
    // not start it again.
    sindisponer_ = false;
    QList<QTextLayout::FormatRange> formatos;
    // Joins neighbours of equal size and style into one range: 100 characters with 20 to 29 in
    // bold give three, of 20, 10 and 70. Colour is left out, which is why recolouring needs no
    // layout.
    for (std::size_t i = 0; i < letras_.size();) {
        std::size_t j = i + 1;
        while (j < letras_.size() && letras_[j].tamano == letras_[i].tamano &&
               mismoestilo(letras_[j].estilo, letras_[i].estilo))
            ++j;
        QTextCharFormat formato;
        formato.setFont(fuentede(letras_[i]));
        formatos.append({static_cast<int>(i), static_cast<int>(j - i), formato});
        i = j;
    }
    disposicion_.clearLayout();
    disposicion_.setText(texto_);
    disposicion_.setFont(fuentede(Letra{0, tamanosiguiente_, EstiloLetra{}, 0, false, false}));
    disposicion_.setFormats(formatos);
    const qreal ancho = std::max(1, viewport()->width() - 2 * margen);
    qreal y = 0;
    disposicion_.beginLayout();
    for (QTextLine linea = disposicion_.createLine(); linea.isValid(); linea = disposicion_.createLine()) {
        // The width comes first: it is what fills the line with text, and its height is known only
        // after that.
        linea.setLineWidth(ancho);
        linea.setPosition(QPointF(0, y));
        y += linea.height();
    }
    disposicion_.endLayout();
    // All of this was measured on the old layout. The zeros in equis_ are never read as positions,
    // since lineamedida_ makes xde measure a line before using them.
    equis_.assign(letras_.size(), 0);
    lineamedida_.assign(static_cast<std::size_t>(disposicion_.lineCount()), false);
    glifos_.assign(letras_.size(), std::nullopt);
    subrayados_.clear();
    altototal_ = static_cast<int>(std::ceil(y));
    ajustardesplazamiento();
}

void MemoEjercicio::ajustardesplazamiento() {
    QScrollBar* barra = verticalScrollBar();
    const int visible = viewport()->height();
    // A text 300 high in a view of 200 scrolls up to 300 + 6 - 200 = 106; one that fits gets a
    // range of 0.
    barra->setRange(0, std::max(0, altototal_ + 2 * margen - visible));
    barra->setPageStep(visible);
    barra->setSingleStep(
        QFontMetrics(fuentede(Letra{0, tamanosiguiente_, EstiloLetra{}, 0, false, false})).height());
}

// Keeps the line of the next character to type inside the view.
void MemoEjercicio::mostrarcursor() {
    if (letras_.empty()) return;
    asegurardisposicion();
    // After the last character the cursor has no line of its own, so the last character's line is
    // used.
    const QTextLine linea = disposicion_.lineForTextPosition(std::min(cursor_, longitud() - 1));
    if (!linea.isValid()) return;
    QScrollBar* barra = verticalScrollBar();
    const int arriba = static_cast<int>(linea.y());
    // In a view 200 high at scroll 0, a line at 195 of height 13 gives 208 + 6 = 214, past the
    // bottom. The new value is the larger of 214 - 200 = 14 and 195 - 66 = 129, so the line ends
    // up about a third of the way down.
    const int abajo = static_cast<int>(std::ceil(linea.y() + linea.height())) + 2 * margen;
    // Past the bottom the text moves up by a third of the view at once: the learner sees the lines
    // ahead, and the view scrolls a few times per screen instead of at every line.
    if (arriba < barra->value())
        barra->setValue(arriba);
    else if (abajo > barra->value() + viewport()->height())
        barra->setValue(std::max(abajo - viewport()->height(), arriba - viewport()->height() / 3));
}
