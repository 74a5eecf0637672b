#pragma once

#include <QFont>
#include <QPixmap>
#include <QStaticText>
#include <QWidget>
#include <array>

#include "lessons/guiateclas.h"
#include "lessons/ventanas/capaguia.h"

class MenusPrincipal;
class Sesion;

// The virtual keyboard window: the keyboard picture with its 45 key captions, the key mark and the
// next-key guide's outlines.
class TForm3 : public QWidget, public VistaTeclado {
    Q_OBJECT

  public:
    TForm3();
    // The session, whose "&Ver" item the close box clears, and the main window's menus, which
    // take the keys typed here with the session.
    void conectar(Sesion& sesion, MenusPrincipal& menus);

    static constexpr int ancho = 411;
    static constexpr int alto = 143;

    void colocarmarca(std::int32_t left, std::int32_t top, std::int32_t ancho, std::int32_t alto) override;
    void mostrarmarca() override;
    void ocultarmarca() override;
    void rellenarmarca(Color color) override;
    void ponerrotulo(std::int32_t etiqueta, const std::string& texto) override;

    // A key caption as drawn: its text, the box it is laid out in, and the box its ink must stay in.
    struct RotuloDibujado {
        QString texto;
        QRect caja;
        QRect limite;
    };
    RotuloDibujado rotulo(std::int32_t numero) const;  // Label1 ... Label45 by number
    const QFont& fuenterotulos() const { return fuente_; }

    CapaGuia capa;  // the key mark Shape1 and the next-key guide's outlines

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    // The picture with the captions drawn on it, made again after a caption changed: a mark that
    // moves repaints one copied rectangle, not the picture and the captions under it one by one.
    const QPixmap& dibujo();

    Sesion* sesion_ = nullptr;
    MenusPrincipal* menus_ = nullptr;
    QFont fuente_;
    std::array<QStaticText, numrotulos + 1> textos_{};
    std::array<QPoint, numrotulos + 1> lugares_{};
    QPixmap dibujo_;
};
