/*
 * Looks at the program's windows as a screen reader would, through Qt's accessibility interfaces.
 * The fixture loads a short exercise and sends real key presses to the main window, then the tests
 * ask for names, descriptions, text, cursor and attributes. Events are processed after each load
 * or key, so what the interfaces report already reflects it.
 */
#include <QAccessible>
#include <QLabel>
#include <QToolButton>

#include "app/ventanas/panel.h"
#include "app/ventanas/principal.h"
#include "results/ventanas/estadisticas.h"
#include "texto/texto1252.h"
#include "ventanas/entornoventanas.h"

namespace {

class Accesible : public EntornoVentanas {
  protected:
    void SetUp() override {
        EntornoVentanas::SetUp();
        // The exercise is written in Windows-1252 bytes. Its ñ lets a plain letter key produce an
        // error, and its description has to be spoken as a word.
        sesion().cargarfichero(carpeta.escribir("corto.txt", a1252("año casa")));
        QApplication::processEvents();
    }
    void pulsar(char c) {
        // Takes lower-case a to z only, as Qt's letter keys run in the same order: 'x' gives Key_A
        // + 23, which is Key_X.
        QTest::keyClick(Form1, static_cast<Qt::Key>(Qt::Key_A + (c - 'a')), Qt::NoModifier);
        QApplication::processEvents();
    }
    QAccessibleInterface* memo() { return QAccessible::queryAccessibleInterface(Form2->Memo1); }
    QAccessibleTextInterface* texto() { return memo()->textInterface(); }
    // Gives the attributes at a position and checks the limits of the run that shares them; the
    // end is exclusive. The limits start at -2, which no expected value uses, so a call that
    // leaves them unset fails.
    QString atributos(int posicion, int esperadoinicio, int esperadofin) {
        int inicio = -2, fin = -2;
        const QString a = texto()->attributes(posicion, &inicio, &fin);
        EXPECT_EQ(inicio, esperadoinicio) << posicion;
        EXPECT_EQ(fin, esperadofin) << posicion;
        return a;
    }
};

TEST_F(Accesible, eltextodelejercicioesuntextoconsucursoryeljuiciodecadacaracter) {
    // The helper returns null when the widget offers no text interface, so the test stops here
    // rather than dereference it below.
    ASSERT_NE(texto(), nullptr);
    EXPECT_EQ(memo()->role(), QAccessible::EditableText);
    EXPECT_TRUE(memo()->state().readOnly);
    EXPECT_EQ(memo()->text(QAccessible::Name), QStringLiteral("Texto del ejercicio"));
    EXPECT_EQ(texto()->characterCount(), 9);  // a loaded line ends in a space
    EXPECT_EQ(texto()->text(0, 8), QStringLiteral("año casa"));
    EXPECT_EQ(texto()->cursorPosition(), 0);
    // Before a key is pressed the nine characters form one pending run, 0 to 9.
    EXPECT_EQ(atributos(3, 0, 9), QStringLiteral("juicio:pendiente;"));

    pulsar('a');
    pulsar('x');  // "ñ" expected
    EXPECT_EQ(texto()->cursorPosition(), 2);
    // After a hit and an error the text splits into three runs: 0 to 1 right, 1 to 2 wrong and 2
    // to 9 pending. The error also carries invalid:spelling, the attribute that marks a
    // misspelling for assistive tools.
    EXPECT_EQ(atributos(0, 0, 1),
              QStringLiteral("juicio:acierto;text-underline-style:solid;text-underline-type:single;"));
    EXPECT_EQ(atributos(1, 1, 2),
              QStringLiteral(
                  "juicio:error;invalid:spelling;text-underline-style:solid;text-underline-type:single;"));
    // Asked in the middle of the pending run, it must still give the whole run, starting at the
    // cursor.
    EXPECT_EQ(atributos(5, 2, 9), QStringLiteral("juicio:pendiente;"));
    // The error is said until the next key is judged.
    EXPECT_EQ(memo()->text(QAccessible::Description), QStringLiteral("Error: se esperaba eñe"));
    pulsar('o');
    // A right key clears the description, so an old error isn't read out again.
    EXPECT_EQ(memo()->text(QAccessible::Description), QString());
    EXPECT_EQ(texto()->cursorPosition(), 3);

    // The rectangle of a character holds the point that gives it back.
    const QRect r = texto()->characterRect(2);
    // An empty rectangle would make the point check below meaningless, so it ends the test.
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(texto()->offsetAtPoint(r.center()), 2);
}

TEST_F(Accesible, lascifrassenombranporsurotuloydansuvalor) {
    pulsar('a');
    QAccessibleInterface* aciertos = QAccessible::queryAccessibleInterface(Form5->valor(Figura::eaaciertos));
    EXPECT_EQ(aciertos->text(QAccessible::Name), QStringLiteral("Aciertos"));
    ASSERT_NE(aciertos->textInterface(), nullptr);
    // The end comes from the interface's own count, so the whole figure is compared and extra
    // characters would show.
    EXPECT_EQ(aciertos->textInterface()->text(0, aciertos->textInterface()->characterCount()),
              QStringLiteral("1"));
    QAccessibleInterface* global = QAccessible::queryAccessibleInterface(Form5->valor(Figura::egaciertos));
    EXPECT_EQ(global->text(QAccessible::Name), QStringLiteral("Aciertos acumulados"));
}

TEST_F(Accesible, losbotonesdedibujosellamanporsupista) {
    // Covers whatever tool buttons the central widget holds, so a new picture button without a
    // name fails here, reported by its object name.
    for (QToolButton* b : Form1->centralWidget()->findChildren<QToolButton*>())
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name).isEmpty())
            << b->objectName().toStdString();
    // The view buttons follow their window.
    QToolButton* teclado = Form1->findChild<QToolButton*>(QStringLiteral("SpeedButton7"));
    EXPECT_EQ(teclado->accessibleName(), QStringLiteral("Oculta el teclado virtual"));
    // The name tells what a press would do next, so it changes from hiding to showing once the
    // keyboard window is hidden. The second switch puts the view back.
    sesion().conmutarvista(VistaConmutable::teclado);
    EXPECT_EQ(teclado->accessibleName(), QStringLiteral("Muestra el teclado virtual"));
    sesion().conmutarvista(VistaConmutable::teclado);
}

// The one tool button without a menu item tells a screen reader the key that presses it.
TEST_F(Accesible, labotondelawebdicesuatajo) {
    QAccessibleInterface* web = QAccessible::queryAccessibleInterface(Form1->SpeedButton[5]);
    EXPECT_EQ(web->text(QAccessible::Name), QStringLiteral("Visita la web del programa"));
    // The description spells the keys in Spanish for speech, while the key binding below keeps
    // Qt's portable form; both must name the same shortcut.
    EXPECT_EQ(web->text(QAccessible::Description), QStringLiteral("Atajo de teclado: Control+Mayúsculas+W"));
    ASSERT_NE(web->actionInterface(), nullptr);
    EXPECT_EQ(web->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{QStringLiteral("Ctrl+Shift+W")});
}

}  // namespace
