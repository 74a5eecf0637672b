/*
 * Tests the dialog that changes a password, opened from the main window's menu after signing in.
 * One test checks what the pupil sees: labels, focus order and hidden typing. The other goes
 * through the refusals and then a change, and proves the result by signing in again. The dialog
 * blocks its caller, so the checks run in a callback while it is open, and must close it before
 * the test can go on.
 */
#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/ventanas/principal.h"
#include "profile/ventanas/cambioclave.h"
#include "ventanas/sesionventanas.h"

namespace {

using CambioClaveVentana = SesionVentanas;

// Finds the label that the form layout pairs with a box, so the test follows what is shown beside
// it. A parent without a form layout, or a row without a QLabel, gives an empty text, which fails
// the comparison.
QString etiquetade(QLineEdit* caja) {
    auto* forma = qobject_cast<QFormLayout*>(caja->parentWidget()->layout());
    auto* etiqueta = forma ? qobject_cast<QLabel*>(forma->labelForField(caja)) : nullptr;
    return etiqueta ? etiqueta->text() : QString();
}

// Opened from Archivo: the focus starts in the current password's box, Tab goes down the boxes to
// "Aceptar" and "Cancelar", and whatever is typed shows as one asterisk a character.
TEST_F(CambioClaveVentana, loqueveelalumno) {
    entrar(QStringLiteral("ana"), QStringLiteral("clave"));
    contestardialogo<QDialog>(
        [](QDialog& dialogo) {
            // The cast to a reference throws if some other dialog opened, so the checks never run
            // on the wrong one.
            auto& d = dynamic_cast<DialogoCambioClave&>(dialogo);
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Cambiar contraseña"));
            const std::pair<QLineEdit*, const char*> cajas[] = {{d.actual, "Contraseña actual:"},
                                                                {d.nueva, "Contraseña nueva:"},
                                                                {d.repetida, "Repite la nueva:"}};
            // The focus arrives with the window's activation, which may come after the dialog is
            // shown.
            ESPERAR_QUE(QApplication::focusWidget() == d.actual);
            for (const auto& [caja, etiqueta] : cajas) {
                EXPECT_EQ(etiquetade(caja), QString::fromUtf8(etiqueta));
                EXPECT_EQ(QApplication::focusWidget(), caja) << etiqueta;
                // Keys go to whatever holds the focus, not to the box by name. That way the Tab at
                // the end of each round is what leads to the next box, and a wrong order fails in
                // the next round.
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Senal7"));
                EXPECT_EQ(caja->displayText(), QStringLiteral("******")) << etiqueta;
                EXPECT_EQ(caja->text(), QStringLiteral("Senal7")) << etiqueta;
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            // After the third box, Tab has moved the focus to the first button; the same walk goes
            // on here. The & in the text marks the button's access key.
            for (const char* boton : {"&Aceptar", "Cancelar"}) {
                auto* b = qobject_cast<QPushButton*>(QApplication::focusWidget());
                ASSERT_NE(b, nullptr) << boton;
                EXPECT_EQ(b->text(), QString::fromUtf8(boton));
                QTest::keyClick(b, Qt::Key_Tab);
            }
            // Nothing of what was typed is drawn: each box looks as it would holding asterisks.
            for (QLineEdit* caja : {d.actual, d.nueva, d.repetida}) {
                // Without the focus there is no blinking cursor or focus frame to make the two
                // pictures differ.
                caja->clearFocus();
                const QImage oculta = caja->grab().toImage();
                // In normal mode the box draws its text as it is, so six real asterisks must look
                // exactly like the six hidden characters of "Senal7". The first picture has to be
                // taken before this change.
                caja->setEchoMode(QLineEdit::Normal);
                caja->setText(QStringLiteral("******"));
                EXPECT_EQ(caja->grab().toImage(), oculta);
            }
            d.reject();
        },
        [] { Form1->cambiarclave->trigger(); });
}

// Enter in the last box is "Aceptar". A refusal keeps the dialog and what was typed; the change
// closes it, and from then on only the new password signs in (in other capitals too).
TEST_F(CambioClaveVentana, mensajes) {
    struct Caso {
        const char* nombre;
        QString actual, nueva, repetida;
        QString mensaje;
        bool cerrado;
    };
    // The order matters: the cases share one account, and the refusals must leave its password as
    // "clave" for the last one to succeed. That one types CLAVE, and then Nueva and NUEVA, so
    // capitals must count neither against the stored password nor between the two new ones.
    const Caso casos[] = {
        {"nothing typed", "", "", "", QStringLiteral("Escribe la contraseña actual y dos veces la nueva."),
         false},
        {"wrong current password", QStringLiteral("otra"), QStringLiteral("nueva"), QStringLiteral("nueva"),
         QStringLiteral("La contraseña actual no es correcta."), false},
        {"the new one twice, differently", QStringLiteral("clave"), QStringLiteral("nueva"),
         QStringLiteral("nuevo"), QStringLiteral("Las dos contraseñas nuevas no coinciden."), false},
        {"changed", QStringLiteral("CLAVE"), QStringLiteral("Nueva"), QStringLiteral("NUEVA"),
         QStringLiteral("Contraseña cambiada."), true},
    };
    entrar(QStringLiteral("ana"), QStringLiteral("clave"));
    for (const Caso& c : casos) {
        Cuadro visto;
        bool abierto = false;
        contestardialogo<QDialog>(
            [&](QDialog& dialogo) {
                auto& d = dynamic_cast<DialogoCambioClave&>(dialogo);
                d.actual->setText(c.actual);
                d.nueva->setText(c.nueva);
                d.repetida->setText(c.repetida);
                // The message box opens on top of the dialog, so Return is pressed inside a second
                // helper that answers the box and keeps its title and text.
                visto = responder(QStringLiteral("Aceptar"),
                                  [&] { QTest::keyClick(d.repetida, Qt::Key_Return); });
                // Read once the message is answered: a refusal leaves the dialog open, and a
                // change has already closed it.
                abierto = d.isVisible();
                EXPECT_EQ(d.actual->text(), c.actual) << c.nombre;
                // A dialog still open has to be closed here, or the call that opened it wouldn't
                // return.
                if (abierto) d.reject();
            },
            [] { Form1->cambiarclave->trigger(); });
        EXPECT_EQ(visto.texto, c.mensaje) << c.nombre;
        EXPECT_EQ(visto.titulo, QStringLiteral("Teclario")) << c.nombre;
        EXPECT_EQ(abierto, !c.cerrado) << c.nombre;
    }
    Form1->cambiar->trigger();
    // The old password must now be refused, which shows that the change reached the stored account
    // and not just the dialog.
    EXPECT_EQ(cuadrode([] { entrar(QStringLiteral("ana"), QStringLiteral("clave"), false); }),
              QStringLiteral("Usuario Incorrecto"));
    // No notice means the sign-in worked. It uses the name and the password in capitals other than
    // those first typed, and the session keeps the name as typed this time.
    EXPECT_EQ(cuadrode([] { entrar(QStringLiteral("ANA"), QStringLiteral("nueva"), false); }), std::nullopt);
    EXPECT_EQ(sesion().estado.usuario, "ANA");
}

}  // namespace
