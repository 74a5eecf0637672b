#include "app/ventanas/aplicacion.h"

#include <QApplication>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QPainter>
#include <QProxyStyle>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

#include "app/ventanas/accesibles.h"

namespace {

// A standard icon of the style, asked for when it is first drawn.
class IconoDiferido : public QIconEngine {
  public:
    IconoDiferido(const QStyle& estilo, QStyle::StandardPixmap cual) : estilo_(estilo), cual_(cual) {}

    void paint(QPainter* pintor, const QRect& marco, QIcon::Mode modo, QIcon::State estado) override {
        icono().paint(pintor, marco, Qt::AlignCenter, modo, estado);
    }
    QPixmap pixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override {
        return icono().pixmap(tamano, modo, estado);
    }
    QSize actualSize(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override {
        return icono().actualSize(tamano, modo, estado);
    }
    QIconEngine* clone() const override { return new IconoDiferido(*this); }

  private:
    const QIcon& icono() {
        if (icono_.isNull()) icono_ = estilo_.standardIcon(cual_);
        return icono_;
    }

    const QStyle& estilo_;
    QStyle::StandardPixmap cual_;
    QIcon icono_;
};

// The system's style, except that the menu bar's overflow button gets its icon when it is drawn:
// made at once, that icon has Qt load every image plugin, with their libraries, to ask each
// whether it reads the file, for a button that stays hidden unless the menus overflow. And a
// password box shows an asterisk for each character, not the style's dot.
class EstiloAplicacion : public QProxyStyle {
  public:
    int styleHint(StyleHint pista, const QStyleOption* opcion, const QWidget* widget,
                  QStyleHintReturn* devuelto) const override {
        if (pista == SH_LineEdit_PasswordCharacter) return '*';
        return QProxyStyle::styleHint(pista, opcion, widget, devuelto);
    }

    QIcon standardIcon(StandardPixmap cual, const QStyleOption* opcion,
                       const QWidget* widget) const override {
        if (cual == SP_ToolBarHorizontalExtensionButton) return QIcon(new IconoDiferido(*baseStyle(), cual));
        return QProxyStyle::standardIcon(cual, opcion, widget);
    }
};

}  // namespace

void prepararaplicacion() {
    QApplication::setApplicationName(QStringLiteral("Teclario"));
    QApplication::setQuitOnLastWindowClosed(false);
    // A steady caret: the login window waits with a text box focused, and a blinking caret would
    // wake the program twice a second for nothing, which is all it would ever do while idle.
    QApplication::setCursorFlashTime(0);
    // Standard buttons and dialogs in Spanish, whatever the system's language.
    static QTranslator traduccion;
    if (traduccion.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduccion);
    QApplication::setStyle(new EstiloAplicacion);
    instalaraccesibles();
}

void terminarproceso(int estado) {
    std::fflush(nullptr);
    std::_Exit(estado);
}
