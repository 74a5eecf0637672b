/*
 * Works the login window through its boxes and buttons, and checks who is signed in afterwards,
 * which message appeared and what was stored. The helper entrar creates a new user unless its last
 * argument is false, so most tests first create ana with it and then bring the window back through
 * the main window's actions. Reopening the window does not sign anybody out: the user in the
 * session state changes only when another sign-in succeeds. That rule also decides what closing
 * the window does, which is to end the program while nobody has signed in and merely to hide the
 * window later.
 */
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>

#include "app/ventanas/colorqt.h"
#include "app/ventanas/panel.h"
#include "app/ventanas/principal.h"
#include "ventanas/sesionventanas.h"

namespace {

using Inicio = SesionVentanas;

// The same text is expected for an unknown name and for a wrong password, so the message does not
// tell which of the two failed.
const QString incorrecto = QStringLiteral("Usuario Incorrecto");

// A width of -1 in a row means that only the position is checked, not the size, and a null text
// skips the text check. The ampersands belong to the expected texts because Qt keeps the shortcut
// marker in what text() returns.
TEST_F(Inicio, controlesensusitio) {
    struct Caso {
        QWidget* control;
        QRect sitio;
        const char* texto;
        const char* pista;
    };
    // qobject_cast gives null for a widget of another class, so edit boxes and the hint fall
    // through to an empty string, which is what their rows expect.
    const auto texto = [](QWidget* w) {
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
        return QString();
    };
    const Caso casos[] = {
        {Form6->Label1, {48, 56, -1, -1}, "Nombre de usuario : ", ""},
        {Form6->Edit1, {176, 56, 225, 21}, "", ""},
        {Form6->Label2, {48, 88, -1, -1}, "Contraseña de usuario :", ""},
        {Form6->Edit2, {176, 83, 225, 21}, "", ""},
        {Form6->Memo1, {40, 120, 129, 73}, "", ""},
        {Form6->Button1,
         {176, 120, 97, 33},
         "&Aceptar",
         "Pulsa aqui para entrar con tu nombre de usuario y contraseña"},
        {Form6->Button2, {280, 120, 121, 33}, "&Nuevo usuario", "Añade un nuevo usuario pulsando aquí"},
        {Form6->SpeedButton2, {176, 160, 97, 33}, "Ver ayuda", "Pulsa aquí para ver la ayuda"},
        {Form6->SpeedButton1, {280, 160, 121, 33}, "Cerrar programa", "Pulsa para cerrar el programa"},
        {Form6->Label3, {96, 210, 272, 26}, nullptr, ""},
    };
    EXPECT_EQ(Form6->windowTitle(), QStringLiteral("Inicio de Sesión"));
    EXPECT_EQ(Form6->size(), QSize(423, 247));
    EXPECT_TRUE(Form6->isVisible());
    for (const Caso& c : casos) {
        const QRect g = c.control->geometry();
        EXPECT_EQ(g.topLeft(), c.sitio.topLeft()) << c.control->metaObject()->className() << " " << c.texto;
        if (c.sitio.width() > 0) {
            EXPECT_EQ(g.size(), c.sitio.size()) << c.texto;
        }
        if (c.texto) {
            EXPECT_EQ(texto(c.control), QString::fromUtf8(c.texto));
        }
        EXPECT_EQ(c.control->toolTip(), QString::fromUtf8(c.pista)) << c.texto;
    }
    // The spaces at the ends of some of these lines are part of the stored text and count in the
    // comparison.
    EXPECT_EQ(
        Form6->Memo1->toPlainText().split(QLatin1Char('\n')),
        (QStringList{QStringLiteral("Si es la primera vez que "), QStringLiteral("entras pon un nombre de "),
                     QStringLiteral("usuario y una clave"), QStringLiteral("cualquiera y pulsa el botón "),
                     QStringLiteral("nuevo usuario.")}));
    EXPECT_TRUE(Form6->Memo1->isReadOnly());
    EXPECT_EQ(Form6->Edit2->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Form6->Label3->cursor().shape(), Qt::PointingHandCursor);

    // What the learner sees: white link text on the black band, the hint in blue on white.
    const QImage imagen = Form6->grab().toImage();
    // This point lies left of Label3, which starts at x 96, so the black has to come from the band
    // behind the link and not from the label.
    EXPECT_EQ(imagen.pixelColor(42, 210), QColor(Qt::black));
    EXPECT_EQ(Form6->Memo1->palette().color(QPalette::Text), QColor(Qt::blue));
    EXPECT_EQ(Form6->Label3->palette().color(QPalette::WindowText), QColor(Qt::white));
}

// An empty dentro means that the attempt fails: the window stays up and ana remains signed in. A
// mensaje without a value means that no box may appear, which also holds for signing in with an
// empty password, where the attempt fails silently.
TEST_F(Inicio, entrarycrear) {
    struct Caso {
        const char* nombre;
        QString usuario, clave;
        bool nuevo;
        std::optional<QString> mensaje;
        QString dentro;  // who is signed in afterwards
    };
    const QString ajeno = QStringLiteral(
        "El nombre o la contraseña contiene caracteres que el programa no puede guardar (por ejemplo, "
        "letras de otros alfabetos o emojis).");
    // Capitals do not count when names and passwords are compared: ANA with CLAVE gets in as ana's
    // account, and Ana is refused as already taken. The session keeps the name as it was typed,
    // hence ANA in the result. The row that creates Luis has to stay last, because once he is in
    // the file the later lookups for luis would find lesson 1 instead of nothing.
    const Caso casos[] = {
        {"wrong password", QStringLiteral("ana"), QStringLiteral("otra"), false, incorrecto, ""},
        {"unknown user", QStringLiteral("luis"), QStringLiteral("clave"), false, incorrecto, ""},
        {"other capitals", QStringLiteral("ANA"), QStringLiteral("CLAVE"), false, std::nullopt,
         QStringLiteral("ANA")},
        {"empty password, sign in", QStringLiteral("ana"), "", false, std::nullopt, ""},
        {"empty password, new", QStringLiteral("luis"), "", true,
         QStringLiteral("Introduzca un nombre y una contraseña."), ""},
        {"taken", QStringLiteral("Ana"), QStringLiteral("x"), true,
         QStringLiteral("El nombre introducido ya esta siendo utilizado."), ""},
        {"Cyrillic name", QStringLiteral("Анна"), QStringLiteral("clave"), true, ajeno, ""},
        {"emoji password", QStringLiteral("luis"), QStringLiteral("clave😀"), true, ajeno, ""},
        {"emoji password, sign in", QStringLiteral("ana"), QStringLiteral("😀"), false, ajeno, ""},
        {"new user", QStringLiteral("Luis"), QStringLiteral("pw"), true, std::nullopt,
         QStringLiteral("Luis")},
    };
    // Creates ana once; every round of the loop signs in to this account again before its own
    // attempt.
    entrar(QStringLiteral("ana"), QStringLiteral("clave"));
    for (const Caso& c : casos) {
        // Ana is signed in, and the login window is up again with empty boxes.
        Form1->cambiar->trigger();
        // The row before may have left ANA signed in, so each row returns to ana first. The check
        // after a failed attempt relies on this name.
        entrar(QStringLiteral("ana"), QStringLiteral("clave"), false);
        Form1->nuevousuario->trigger();
        ASSERT_EQ(sesion().estado.usuario, "ana") << c.nombre;
        ASSERT_TRUE(Form6->Edit1->text().isEmpty()) << c.nombre;

        const auto visto = cuadrode([&] { entrar(c.usuario, c.clave, c.nuevo); });
        EXPECT_EQ(visto, c.mensaje) << c.nombre;
        const bool entro = !c.dentro.isEmpty();
        EXPECT_EQ(Form6->isVisible(), !entro) << c.nombre;
        // A refused attempt must leave the earlier user in place, not an empty name.
        EXPECT_EQ(QString::fromLatin1(sesion().estado.usuario), entro ? c.dentro : QStringLiteral("ana"))
            << c.nombre;
        if (!entro) {
            EXPECT_EQ(Form6->Edit1->text(), c.usuario) << c.nombre;  // the boxes keep what was typed
            EXPECT_EQ(Form6->Edit2->text(), c.clave) << c.nombre;
        }
        // Nothing but the users of the case is in the file, and nobody under a name of question marks.
        EXPECT_EQ(leido(rutausuario("luis"), "leccion"),
                  c.dentro == QStringLiteral("Luis") ? 1 : std::optional<double>())
            << c.nombre;
        // Four question marks are what the four Cyrillic letters of the refused name would become
        // if each were replaced by one.
        EXPECT_EQ(leido(rutausuario("????"), "leccion"), std::nullopt) << c.nombre;
        EXPECT_EQ(leido(rutausuario("luis?"), "leccion"), std::nullopt) << c.nombre;
    }
}

// Uses responder where the other tests use cuadrode, because the title and the buttons of the box
// are checked here as well as its text.
TEST_F(Inicio, elmensajellevaeltitulodelprograma) {
    const Cuadro visto = responder(QStringLiteral("Aceptar"),
                                   [] { entrar(QStringLiteral("nadie"), QStringLiteral("x"), false); });
    EXPECT_EQ(visto.titulo, QStringLiteral("Teclario"));
    EXPECT_EQ(visto.texto, incorrecto);
    EXPECT_EQ(visto.botones, QStringList{QStringLiteral("Aceptar")});  // OK, in Qt's Spanish
}

TEST_F(Inicio, laentradaabrelaleccion) {
    entrar(QStringLiteral("ana"), QStringLiteral("clave"));
    EXPECT_FALSE(Form6->isVisible());
    EXPECT_EQ(sesion().estado.leccion, 1);
    // isVisibleTo asks whether the pages would show if Form2 itself were shown, so the check does
    // not depend on that window being on screen.
    EXPECT_TRUE(Form2->explicacionqt->isVisibleTo(Form2));  // the lesson's explanation pages
    EXPECT_EQ(Form6->SpeedButton1->text(), QStringLiteral("Cerrar programa"));
    Form1->cambiar->trigger();
    // With a user signed in, the button only closes this window, so its caption no longer speaks
    // of the program. The change is waited for rather than expected at once.
    ESPERAR_QUE(Form6->SpeedButton1->text() == QStringLiteral("Cerrar"));
}

TEST_F(Inicio, enterencadacaja) {
    struct Caso {
        const char* nombre;
        QLineEdit* caja;
        const char* clave;
        bool dentro;
    };
    const Caso casos[] = {
        {"Enter in the name box", Form6->Edit1, "clave", true},
        {"Enter in the password box", Form6->Edit2, "clave", true},
        {"Enter with the password box empty", Form6->Edit1, "", false},
    };
    entrar(QStringLiteral("ana"), QStringLiteral("clave"));
    for (const Caso& c : casos) {
        Form1->cambiar->trigger();
        // Without this the second row would find ANA still there from the first and pass even if
        // Enter did nothing. It also lets the last row show that nobody got in.
        sesion().estado.usuario.clear();
        Form6->Edit1->setText(QStringLiteral("ANA"));
        Form6->Edit2->setText(QString::fromLatin1(c.clave));
        const auto visto = cuadrode([&] { QTest::keyClick(c.caja, Qt::Key_Return); });
        EXPECT_EQ(visto, std::nullopt) << c.nombre;
        EXPECT_EQ(sesion().estado.usuario, c.dentro ? "ANA" : "") << c.nombre;
        EXPECT_EQ(Form6->isVisible(), !c.dentro) << c.nombre;
        EXPECT_EQ(Form6->Edit2->text(), QString::fromLatin1(c.clave)) << c.nombre;  // Enter types nothing
        Form6->hide();
    }
}

// Switching user offers the last name and password again, while a new user starts from empty
// boxes. The row that empties them comes last, so the two before it find ana's entries untouched.
TEST_F(Inicio, cambiarguardalascajasynuevolasvacia) {
    entrar(QStringLiteral("ana"), QStringLiteral("clave"));
    struct Caso {
        const char* nombre;
        std::function<void()> orden;
        QString usuario, clave;
    };
    const Caso casos[] = {
        {"Cambiar Usuario", [] { Form1->cambiar->trigger(); }, QStringLiteral("ana"),
         QStringLiteral("clave")},
        {"its tool button", [] { Form1->SpeedButton[1]->click(); }, QStringLiteral("ana"),
         QStringLiteral("clave")},
        {"Nuevo Usuario", [] { Form1->nuevousuario->trigger(); }, "", ""},
    };
    for (const Caso& c : casos) {
        // The row before left the window open. Hiding it makes the visibility check below prove
        // that this order opened it.
        Form6->hide();
        c.orden();
        EXPECT_TRUE(Form6->isVisible()) << c.nombre;
        EXPECT_EQ(Form6->Edit1->text(), c.usuario) << c.nombre;
        EXPECT_EQ(Form6->Edit2->text(), c.clave) << c.nombre;
        // An asterisk for each character.
        EXPECT_EQ(Form6->Edit2->displayText(), QString(c.clave.size(), QLatin1Char('*'))) << c.nombre;
    }
}

TEST_F(Inicio, cerraralprincipioterminaelprograma) {
    const std::pair<const char*, std::function<void()>> maneras[] = {
        {"Cerrar programa", [] { Form6->SpeedButton1->click(); }},
        {"close box", [] { Form6->close(); }},
    };
    for (const auto& [como, cerrar] : maneras) {
        // Asking to quit has no effect in Qt before an event loop runs, so the closing action is
        // queued to happen inside the loop that ejecutarbucle starts. The loop must then end with
        // exit code 0.
        QTimer::singleShot(0, cerrar);
        EXPECT_EQ(ejecutarbucle(), 0) << como;
        EXPECT_TRUE(Form6->isVisible()) << como;  // the close request itself is refused
    }
}

// Luis was the last to get in, so he has to survive both the failed attempt as ana and the closing
// of the window.
TEST_F(Inicio, cerraralcambiarvuelvealusuarioanterior) {
    entrar(QStringLiteral("ana"), QStringLiteral("clave"));
    entrar(QStringLiteral("luis"), QStringLiteral("pw"));
    Form1->cambiar->trigger();
    EXPECT_EQ(cuadrode([] { entrar(QStringLiteral("ana"), QStringLiteral("mal"), false); }), incorrecto);
    Form6->SpeedButton1->click();
    EXPECT_FALSE(Form6->isVisible());
    EXPECT_EQ(sesion().estado.usuario, "luis");

    sesion().estado.aciertos = 33;
    // The 33 hits must land in lesson 1 of luis, with nothing under ana: the name typed in the
    // failed attempt must not have changed where results are saved.
    static_cast<DestinoResultado&>(sesion().destino).guardarresultado(1);
    EXPECT_EQ(leido(rutaleccion("luis", 1), "aciertos"), 33);
    EXPECT_EQ(leido(rutaleccion("ana", 1), "aciertos"), std::nullopt);

    // The close box while switching only hides the window, too.
    Form1->cambiar->trigger();
    Form6->close();
    EXPECT_FALSE(Form6->isVisible());
    EXPECT_EQ(sesion().estado.usuario, "luis");
}

}  // namespace
