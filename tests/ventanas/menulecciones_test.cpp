// The "Lecciones" menu's marks as the learner sees them on opening it: a tick beside each passed
// lesson and the lesson to go on with in bold, following a lesson typed to its end.
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

#include "app/ventanas/principal.h"
#include "results/ventanas/final.h"
#include "ventanas/sesionventanas.h"

namespace {

class MenuLecciones : public SesionVentanas {
  protected:
    void SetUp() override {
        SesionVentanas::SetUp();
        entrar(QStringLiteral("ana"), QStringLiteral("clave"));
    }

    // The exercise under way typed right to its end, then the key after the last character.
    static void teclearhastaelfinal() {
        while (const char c = sesion().motor.siguiente()) {
            const QChar letra = QChar::fromLatin1(c);
            const int tecla = letra.toUpper().unicode();
            QKeyEvent pulsacion(QEvent::KeyPress, tecla, Qt::NoModifier, QString(letra));
            QKeyEvent liberacion(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(letra));
            QApplication::sendEvent(Form1, &pulsacion);
            QApplication::sendEvent(Form1, &liberacion);
        }
        QTest::keyClick(Form1, Qt::Key_Return);
    }

    // The menu opened: how each lesson reads ("+" for a tick seen beside it, "*" in bold).
    static QStringList abierto() {
        QMenu& menu = *Form1->Lecciones1;
        menu.popup(QPoint(0, 0));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&menu));
        const QImage imagen = menu.grab().toImage();
        QStringList vistas;
        for (QAction* item : Form1->Leccin) {
            const QRect fila = menu.actionGeometry(item);
            int verdes = 0;
            for (int y = fila.top(); y <= fila.bottom(); ++y)
                for (int x = fila.left(); x < fila.left() + fila.height() + 8; ++x) {
                    const QColor c = imagen.pixelColor(x * imagen.width() / menu.width(),
                                                       y * imagen.height() / menu.height());
                    verdes += c.green() > c.red() + 60 && c.green() > c.blue() + 30;
                }
            vistas << (verdes > 6 ? QStringLiteral("+") : QString()) +
                          (item->font().bold() ? QStringLiteral("*") : QString()) + item->text();
        }
        menu.hide();
        return vistas;
    }

    static QStringList lecciones(const std::map<int, QString>& marcadas) {
        QStringList vistas;
        for (int n = 1; n <= 20; ++n) {
            const auto m = marcadas.find(n);
            vistas << (m != marcadas.end() ? m->second : QStringLiteral("Lección %1").arg(n));
        }
        return vistas;
    }
};

TEST_F(MenuLecciones, lasmarcassiguenalasleccionesterminadas) {
    EXPECT_EQ(abierto(), lecciones({{1, QStringLiteral("*Lección 1 (continúa aquí)")}})) << "a new learner";

    Form1->Leccin[0]->trigger();
    sesion().explicacion.Button3Click();  // "Iniciar"
    teclearhastaelfinal();
    ASSERT_TRUE(Form7->isVisible());
    EXPECT_EQ(abierto(), lecciones({{1, QStringLiteral("+*Lección 1 (continúa aquí)")}}))
        << "lesson 1 passed";

    Form7->Button1->click();  // "&Siguiente lección >>"
    EXPECT_EQ(abierto(), lecciones({{1, QStringLiteral("+Lección 1")},
                                    {2, QStringLiteral("*Lección 2 (continúa aquí)")}}));

    Form1->nuevousuario->trigger();
    entrar(QStringLiteral("eva"), QStringLiteral("clave"));
    EXPECT_EQ(abierto(), lecciones({{1, QStringLiteral("*Lección 1 (continúa aquí)")}})) << "another learner";
}

}  // namespace
