/*
 * Checks the "Acerca de..." window as a user meets it: opened from the main window's action, laid
 * out at fixed places, closed in two ways, and with a link that goes to the desktop's opener. The
 * forms are globals made by the fixture, so each test triggers the action first and then looks at
 * the window.
 */
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/ajustes.h"
#include "app/ventanas/acerca.h"
#include "app/ventanas/principal.h"
#include "ventanas/abiertos.h"
#include "ventanas/entornoventanas.h"

namespace {

using Acerca = EntornoVentanas;

TEST_F(Acerca, componentesensusitio) {
    EXPECT_FALSE(Form8->isVisible());
    Form1->acercade->trigger();
    struct Caso {
        const char* nombre;
        QWidget* componente;
        QRect sitio;
    };
    const Caso casos[] = {
        {"Image2", Form8->Image2, {0, -4, 433, 257}},    {"Memo1", Form8->Memo1, {40, 48, 377, 137}},
        {"Shape1", Form8->Shape1, {45, 208, 369, 33}},   {"Label1", Form8->Label1, {48, 210, 272, 26}},
        {"Button1", Form8->Button1, {318, 212, 89, 25}},
    };
    // Geometry is relative to each component's parent, and the name in the message tells which row
    // failed.
    for (const Caso& c : casos) EXPECT_EQ(c.componente->geometry(), c.sitio) << c.nombre;
    EXPECT_EQ(Form8->windowTitle(), QStringLiteral("Acerca de..."));
    EXPECT_EQ(Form8->size(), QSize(423, 249));
    EXPECT_EQ(Form8->Button1->text(), QStringLiteral("Aceptar"));
    // The literals around the macro are joined by the compiler, so the macro has to stay a plain
    // string literal.
    EXPECT_EQ(Form8->Label1->text(), QStringLiteral(" " TECLARIO_WEB_AUTOR " "));
    const QStringList lineas = Form8->Memo1->toPlainText().split(QLatin1Char('\n'));
    // The lines are reached by index below, so a different count must stop the test first.
    ASSERT_EQ(lineas.size(), 8);
    EXPECT_TRUE(lineas[1].startsWith(QStringLiteral("Programa desarrollado por ")));
    EXPECT_EQ(lineas[4], QStringLiteral("web : " TECLARIO_WEB_PROGRAMA));
    EXPECT_EQ(lineas[5], QStringLiteral("email : " TECLARIO_CORREO_AUTOR));
    EXPECT_EQ(lineas[7], QStringLiteral("Si tiene alguna duda contacte con el autor via e-mail"));
    for (int vacia : {0, 3, 6}) EXPECT_TRUE(lineas[vacia].isEmpty()) << vacia;
}

TEST_F(Acerca, aceptaryelcierreloocultan) {
    const std::function<void()> maneras[] = {[] { Form8->Button1->click(); }, [] { Form8->close(); }};
    // The second round also proves that the window opens again after being hidden, and at the same
    // position.
    for (const auto& ocultar : maneras) {
        Form1->acercade->trigger();
        ASSERT_TRUE(Form8->isVisible());
        EXPECT_EQ(Form8->pos(), QPoint(211, 165));
        ocultar();
        EXPECT_FALSE(Form8->isVisible());
    }
}

TEST_F(Acerca, elenlaceabrelapaginadelautorysequedaabierta) {
    // While this object lives, https addresses end up in its list instead of starting a browser,
    // so it must exist before the click.
    Abiertos enlaces(QStringLiteral("https"));
    Form1->acercade->trigger();
    QTest::mouseClick(Form8->Label1, Qt::LeftButton);
    EXPECT_EQ(enlaces.urls, QList<QUrl>{QUrl(QStringLiteral("https://" TECLARIO_WEB_AUTOR))});
    EXPECT_TRUE(Form8->isVisible());
}

TEST_F(Acerca, recuperaelfocomientrasseve) {
    QWidget otra;  // another window of the program
    otra.show();
    Form1->acercade->trigger();
    Form8->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([] { return Form8->isActiveWindow(); }));
    struct Cuenta : QObject {
        int perdidas = 0;
        bool eventFilter(QObject*, QEvent* evento) override {
            // The comparison adds 1 for a loss of activation and 0 for other events. Returning
            // false lets the window still handle the event itself.
            perdidas += evento->type() == QEvent::WindowDeactivate;
            return false;
        }
    } cuenta;
    Form8->installEventFilter(&cuenta);
    otra.activateWindow();
    // Being active isn't proof enough: the window is still active until the deactivation arrives,
    // so the wait would end at once. Requiring a counted loss makes it wait for the window to lose
    // the focus and get it back.
    EXPECT_TRUE(QTest::qWaitFor([&] { return cuenta.perdidas > 0 && Form8->isActiveWindow(); }));
    Form8->Button1->click();
}

}  // namespace
