#pragma once

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <cmath>
#include <vector>

#include "lessons/ventanas/teclado.h"

// The texts a window shows, measured with the font each control draws them in: where each text
// lies in its window and whether it fits inside its control.
struct TextoVisto {
    QWidget* control;
    QString texto;
    QRect sitio;  // where the text is drawn, in its window's coordinates
    bool cabe;
    QString nombre = {};  // of a text the window draws itself; otherwise the control's
};

namespace medida {

inline QString nombre(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Where a text's ink falls when drawn in `caja` as a label draws it (alignment and wrapping in
// `banderas`), in the control's coordinates: the real glyphs, hinted and antialiased as on screen,
// which a stand-in face may draw beyond the line it lays out. The text is drawn by a label of its
// own with room all round, black on white; a pixel counts when a fifth covered or more.
inline QRect tinta(const QFont& fuente, const QRect& caja, int banderas, const QString& texto,
                   int sangria = 0) {
    constexpr int margen = 40;  // room around the box for ink that strays out of it
    QLabel copia;
    copia.setIndent(sangria);
    copia.setAttribute(Qt::WA_DontShowOnScreen);
    copia.setFont(fuente);
    copia.setAlignment(Qt::Alignment(banderas & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)));
    copia.setWordWrap(banderas & Qt::TextWordWrap);
    copia.setTextFormat(Qt::mightBeRichText(texto) ? Qt::RichText : Qt::PlainText);
    copia.setText(texto);
    copia.setContentsMargins(margen, margen, margen, margen);
    copia.resize(caja.size() + QSize(2 * margen, 2 * margen));
    QPalette paleta = copia.palette();
    paleta.setColor(QPalette::Window, Qt::white);
    paleta.setColor(QPalette::WindowText, Qt::black);
    copia.setPalette(paleta);
    copia.setAutoFillBackground(true);
    const QImage imagen = copia.grab().toImage();
    int izquierda = imagen.width(), derecha = -1, arriba = imagen.height(), abajo = -1;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if (qGray(imagen.pixel(x, y)) < 200) {
                izquierda = std::min(izquierda, x);
                derecha = std::max(derecha, x);
                arriba = std::min(arriba, y);
                abajo = std::max(abajo, y);
            }
    if (derecha < 0) return {};
    // In the control's own pixels, which a scaled screen draws with several of its own.
    const qreal escala = imagen.devicePixelRatio();
    const QRect logico(
        QPoint(int(std::floor(izquierda / escala)), int(std::floor(arriba / escala))),
        QPoint(int(std::ceil((derecha + 1) / escala)) - 1, int(std::ceil((abajo + 1) / escala)) - 1));
    return logico.translated(caja.topLeft() - QPoint(margen, margen));
}

// A text drawn in `caja` that must stay inside `limite`, where the control stops drawing it. A
// button's text loses the & that marks its accelerator.
inline TextoVisto colocado(QWidget* w, const QString& texto, const QRect& caja, int banderas,
                           const QRect& limite, int sangria = 0) {
    const QString dibujado = banderas & Qt::TextShowMnemonic
                                 ? QString(texto).remove(QRegularExpression(QStringLiteral("&(?!&)")))
                                 : texto;
    const QRect sitio = tinta(w->font(), caja, banderas, dibujado, sangria);
    const bool cabe = sitio.isNull() || limite.contains(sitio);
    return {w, texto, QRect(w->mapTo(w->window(), sitio.topLeft()), sitio.size()), cabe};
}

inline TextoVisto etiqueta(QLabel* l) {
    const QRect caja = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const int banderas = int(QStyle::visualAlignment(l->layoutDirection(), l->alignment())) |
                         (l->wordWrap() ? Qt::TextWordWrap : 0);
    // A frame is drawn over the label's edge; without one the label draws to its edge. A framed
    // label without an indent of its own keeps its text half an x from the frame.
    const int sangria = l->indent() >= 0 ? l->indent()
                        : l->frameWidth() > 0
                            ? l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - l->margin()
                            : 0;
    const QRect limite = l->frameWidth() > 0 ? l->contentsRect() : l->rect();
    TextoVisto visto = colocado(l, l->text(), caja, banderas, limite, sangria);
    // Several lines from the top: a desktop that hints the face rounds each line's ascent and
    // descent up to whole pixels, and the lines add up. This screen may not, so it is reckoned.
    const QFontMetricsF medidas(l->font());
    const QRectF ocupa = medidas.boundingRect(QRectF(0, 0, l->wordWrap() ? caja.width() - sangria : 1e6, 1e6),
                                              banderas & ~int(Qt::AlignVertical_Mask), l->text());
    const int lineas = qRound(ocupa.height() / medidas.lineSpacing());
    const qreal redondeada = std::ceil(medidas.ascent()) + std::ceil(medidas.descent());
    if (lineas > 1 && (l->alignment() & Qt::AlignTop))
        visto.cabe &= caja.top() + sangria + lineas * redondeada <= limite.top() + limite.height();
    return visto;
}

// A caption the window draws itself, left and top in `caja`, whose ink must stay in `limite`.
inline TextoVisto dibujado(QWidget* ventana, const QFont& fuente, const QString& nombre, const QString& texto,
                           const QRect& caja, const QRect& limite) {
    const QRect sitio = tinta(fuente, caja, Qt::AlignLeft | Qt::AlignTop, texto);
    return {ventana, texto, sitio, sitio.isNull() || limite.contains(sitio), nombre};
}

// The part of a button's content box its text takes, beside the icon as the style draws it.
inline QRect cajatexto(const QAbstractButton* b, const QRect& caja, Qt::Alignment alineacion) {
    if (b->icon().isNull()) return caja;
    const int ancho = QFontMetrics(b->font()).size(Qt::TextShowMnemonic, b->text()).width();
    const QSize contenido(b->iconSize().width() + 4 + ancho, caja.height());
    const QRect todo = QStyle::alignedRect(b->layoutDirection(), alineacion, contenido, caja);
    return todo.adjusted(b->iconSize().width() + 4, 0, 0, 0);
}

inline TextoVisto boton(QPushButton* b) {
    QStyleOptionButton opcion;
    opcion.initFrom(b);
    opcion.text = b->text();
    opcion.icon = b->icon();
    opcion.iconSize = b->iconSize();
    if (b->autoDefault()) opcion.features |= QStyleOptionButton::AutoDefaultButton;
    if (b->isDefault()) opcion.features |= QStyleOptionButton::DefaultButton;
    const QRect caja = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, b);
    const QRect texto = cajatexto(b, caja, Qt::AlignCenter);
    return colocado(b, b->text(), texto, Qt::AlignCenter | Qt::TextShowMnemonic, caja);
}

inline TextoVisto boton(QToolButton* b) {
    const int marco = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    const QRect caja = b->rect().adjusted(marco, marco, -marco, -marco);
    const bool allado = b->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !b->icon().isNull();
    const Qt::Alignment alineacion = allado ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
    return colocado(b, b->text(), allado ? cajatexto(b, caja, alineacion) : caja,
                    int(alineacion) | Qt::TextShowMnemonic, caja);
}

// A memo shows all its lines when nothing scrolls and its last line ends inside the view.
inline TextoVisto memo(QPlainTextEdit* e) {
    QTextCursor fin(e->document());
    fin.movePosition(QTextCursor::End);
    const QWidget* v = e->viewport();
    const bool cabe = e->horizontalScrollBar()->maximum() == 0 && !e->horizontalScrollBar()->isVisibleTo(e) &&
                      e->verticalScrollBar()->maximum() == 0 && e->cursorRect(fin).bottom() < v->height();
    return {e, e->toPlainText(), QRect(v->mapTo(e->window(), QPoint(0, 0)), v->size()), cabe};
}

inline TextoVisto grupo(QGroupBox* g) {
    return colocado(g, g->title(), g->rect().adjusted(8, 0, -8, 0),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, g->rect());
}

inline TextoVisto desplegable(QComboBox* c) {
    return {c, c->currentText(), QRect(c->mapTo(c->window(), QPoint(0, 0)), c->size()),
            c->sizeHint().width() <= c->width()};
}

// Whether `arriba` is drawn over `abajo`: the later sibling of the branches they hang from.
inline bool encima(const QWidget* arriba, const QWidget* abajo) {
    for (const QWidget* a = arriba; a; a = a->parentWidget())
        for (const QWidget* b = abajo; b; b = b->parentWidget())
            if (a->parentWidget() && a->parentWidget() == b->parentWidget() && a != b) {
                const QObjectList& hermanos = a->parentWidget()->children();
                return hermanos.indexOf(a) > hermanos.indexOf(b);
            }
    return false;
}

// A widget that paints its whole rectangle hides what lies under it.
inline bool opaco(const QWidget* w) {
    return w->autoFillBackground() || qobject_cast<const QAbstractScrollArea*>(w) ||
           w->testAttribute(Qt::WA_OpaquePaintEvent);
}

inline bool dentro(const QWidget* w, const QWidget* antepasado) {
    for (; w; w = w->parentWidget())
        if (w == antepasado) return true;
    return false;
}

}  // namespace medida

// Every text the window shows now: labels, buttons, memos, group titles and drop-down lists that
// are visible, and the key captions the keyboard draws. Text boxes for typing and the controls that draw
// their own text are left out.
inline std::vector<TextoVisto> textosvistos(QWidget& ventana) {
    using namespace medida;
    std::vector<TextoVisto> textos;
    for (QWidget* w : ventana.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&ventana) || w->window() != &ventana) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (!l->text().isEmpty()) textos.push_back(etiqueta(l));
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            textos.push_back(boton(b));
        } else if (auto* t = qobject_cast<QToolButton*>(w)) {
            const bool contexto = t->icon().isNull() || t->toolButtonStyle() != Qt::ToolButtonIconOnly;
            if (!t->text().isEmpty() && contexto) textos.push_back(boton(t));
        } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
            textos.push_back(memo(e));
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            textos.push_back(grupo(g));
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            textos.push_back(desplegable(c));
        }
    }
    if (auto* teclado = qobject_cast<TForm3*>(&ventana))
        for (const Rotulo& r : rotulos()) {
            const TForm3::RotuloDibujado rotulo = teclado->rotulo(r.etiqueta);
            textos.push_back(dibujado(teclado, teclado->fuenterotulos(),
                                      QStringLiteral("Label%1").arg(r.etiqueta), rotulo.texto, rotulo.caja,
                                      rotulo.limite));
        }
    return textos;
}

// What is wrong with the window's texts, one line each: a text larger than its control, and two
// texts drawn over each other. A text wholly hidden under an opaque control above it is not seen.
inline QStringList problemasdetexto(QWidget& ventana) {
    using namespace medida;
    QStringList problemas;
    const auto textos = textosvistos(ventana);
    const auto describir = [](const TextoVisto& t) {
        return QStringLiteral("%1 \"%2\"")
            .arg(t.nombre.isEmpty() ? nombre(t.control) : t.nombre, t.texto.left(40));
    };
    for (const TextoVisto& t : textos)
        if (!t.cabe) problemas << QStringLiteral("%1 no cabe en su control").arg(describir(t));
    for (std::size_t i = 0; i < textos.size(); ++i)
        for (std::size_t j = i + 1; j < textos.size(); ++j) {
            const TextoVisto& a = textos[i];
            const TextoVisto& b = textos[j];
            // Two texts one control draws are both seen wherever they lie.
            const bool uno = a.control == b.control;
            if (!uno && (dentro(a.control, b.control) || dentro(b.control, a.control))) continue;
            if (!a.sitio.intersects(b.sitio)) continue;
            if (uno) {
                problemas << QStringLiteral("%1 pisa %2").arg(describir(a), describir(b));
                continue;
            }
            const TextoVisto& arriba = encima(a.control, b.control) ? a : b;
            const TextoVisto& abajo = &arriba == &a ? b : a;
            const QRect tapa(arriba.control->mapTo(&ventana, QPoint(0, 0)), arriba.control->size());
            if (opaco(arriba.control) && tapa.contains(abajo.sitio)) continue;
            problemas << QStringLiteral("%1 pisa %2").arg(describir(a), describir(b));
        }
    return problemas;
}
