#pragma once

#include <QAbstractScrollArea>
#include <QGlyphRun>
#include <QTextLayout>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "app/formato.h"
#include "lessons/guiasiguiente.h"
#include "lessons/puertosmotor.h"

// The exercise text Memo1: read-only, word-wrapped, with a vertical scroll bar. The text is one
// paragraph of up to 10,500 characters, laid out once; every character keeps its own colour,
// underline, size, style and character set. A judged key changes one character and repaints only
// its rectangle, so a keystroke costs the same at the start of a long text as of a short one.
// A change of size or style lays the text out again once; a change of colour never does.
// With the next-key guide on, a light box lies behind the character at the cursor. With the error
// shape on, a wrong character is underlined with a wave, so it differs from a right one without colour.
// A screen reader reads it as a text whose caret is the cursor (accesiblememo.h).
class MemoEjercicio : public QAbstractScrollArea,
                      public VistaEjercicio,
                      public VistaFormato,
                      public VistaCajaSiguiente {
    Q_OBJECT

  public:
    explicit MemoEjercicio(QWidget* padre);

    // What the typing engine needs.
    bool tienefoco() const override;
    void darfoco() override;
    void recolorear(std::int32_t indice, Color color, Juzgado juzgado) override;
    void borrar() override;
    void formatosiguiente(std::int32_t tamano, Color color) override;
    void anadirparrafo(const std::string& texto) override;
    void cursoralprincipio() override;

    // What the display settings need.
    std::int32_t longitud() const override;
    Color colorcaracter(std::int32_t indice) const override;
    void ponertamano(std::int32_t indice, std::int32_t tamano) override;
    void ponerestilo(std::int32_t indice, EstiloLetra estilo) override;
    void ponerjuego(std::int32_t indice, std::uint8_t juego) override;
    void ponercolor(std::int32_t indice, Color color) override;
    std::int32_t puntoinsercion() const override;
    void ponerpuntoinsercion(std::int32_t punto) override;
    void ponerfondo(Color color) override;

    // What the next-key guide needs.
    void marcarcaracter(bool marcado) override;

    void marcarformaerrores(bool marcada) override;

    // What a screen reader reads.
    const QString& texto() const { return texto_; }
    // The judgement of character i, none while it waits to be typed.
    std::optional<Juzgado> juicio(std::int32_t indice) const;
    // The character under a point of the viewport, -1 for none.
    std::int32_t indiceen(QPoint punto);

    // Where character i is drawn, in viewport coordinates (empty when it is not laid out).
    QRect rectangulocaracter(std::int32_t indice);
    bool subrayado(std::int32_t indice) const { return letras_[static_cast<std::size_t>(indice)].subrayado; }

  signals:
    void pulsado();  // a mouse button went down on the text: Memo1MouseDown

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    // The box looks the same with the keyboard or without it, so the focus, which the first key
    // of an exercise hands to the main window, repaints nothing.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

  private:
    struct Letra {
        Color color;
        std::int32_t tamano;
        EstiloLetra estilo;
        std::uint8_t juego;
        bool subrayado;  // judged
        bool error;
    };

    QFont fuentede(const Letra& letra) const;
    void disponer();  // lays the text out again when a size or style changed
    void asegurardisposicion();
    void ajustardesplazamiento();
    void mostrarcursor();
    void movercursor(std::int32_t cursor);  // moves the box along with it
    void pintarlinea(QPainter& pintor, const QTextLine& linea, const QRect& recorte);
    void pintarsubrayado(QPainter& pintor, const Letra& primera, QRectF raya);
    bool mismotramo(const Letra& a, const Letra& b) const;
    // The x of the left edge of character i within its line, or of the line's end for the index
    // after its last character. Computed a line at a time, when first needed, kept until the next layout.
    qreal xde(const QTextLine& linea, std::int32_t indice);
    // The glyphs of character i, taken from the layout when first drawn and kept until the next one.
    const QList<QGlyphRun>& glifosde(const QTextLine& linea, std::int32_t indice);
    struct Subrayado {
        qreal posicion, grosor;
    };
    const Subrayado& subrayadode(const Letra& letra);  // of the letter's font, kept until the next layout

    QString texto_;
    std::vector<Letra> letras_;
    QTextLayout disposicion_;
    std::vector<qreal> equis_;  // per character
    std::vector<bool> lineamedida_;
    std::vector<std::optional<QList<QGlyphRun>>> glifos_;  // per character
    std::map<int, Subrayado> subrayados_;                  // by size and style
    bool sindisponer_ = true;
    int altototal_ = 0;
    std::int32_t cursor_ = 0;
    bool caja_ = false;  // the box behind the character at the cursor
    bool formaerrores_ = false;
    std::int32_t tamanosiguiente_ = 8;
    Color colorsiguiente_ = 0;
    Color fondo_;
};
