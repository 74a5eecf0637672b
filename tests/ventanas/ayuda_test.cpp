/*
 * Tests how the help file and the web links leave the program. The help is copied from the
 * embedded resource to a folder under XDG_RUNTIME_DIR and its path handed to the desktop, while
 * web addresses go out over https. Handlers registered for each scheme catch the addresses, so no
 * viewer or browser starts. The fixture changes the environment and the current folder, both
 * shared by the whole process.
 */
#include <QAction>
#include <QFile>
#include <QToolButton>
#include <QUrl>
#include <filesystem>

#include "app/ajustes.h"
#include "app/ventanas/ayuda.h"
#include "app/ventanas/principal.h"
#include "results/ventanas/estadisticas.h"
#include "ventanas/abiertos.h"
#include "ventanas/entornoventanas.h"

namespace {

namespace fs = std::filesystem;

// Reads a disk file or an embedded resource, since QFile takes ":/" paths too. A file that can't
// be opened gives an empty array.
QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Gives each test its own runtime folder and an empty current folder, kept apart so that a file
// written to the wrong one is noticed.
class Ayuda : public EntornoVentanas {
  protected:
    void SetUp() override {
        EntornoVentanas::SetUp();
        runtime = carpeta.ruta() + "/runtime";
        fs::create_directory(runtime);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        actual = fs::current_path();
        fs::create_directory(carpeta.ruta() + "/actual");
        fs::current_path(carpeta.ruta() + "/actual");
    }
    void TearDown() override {
        // The help is deleted while its folder still exists, and the process leaves the temporary
        // folder before the base class tears down.
        borrarayuda();
        fs::current_path(actual);
        EntornoVentanas::TearDown();
    }
    std::string runtime;
    fs::path actual;
};

TEST_F(Ayuda, seescribeenlacarpetaprivadaysebarraalsalir) {
    // A file with the help's name in the current folder must be neither opened, overwritten nor
    // deleted: the path has to come from the runtime folder.
    const std::string plantado = carpeta.escribir("actual/resayuda.chm", "no es la ayuda");
    Abiertos abiertos(QStringLiteral("file"));
    Form1->ayudaonline->trigger();
    // Asking twice must hand over the same path, with no second copy under another name.
    Form1->ayudaonline->trigger();
    ASSERT_EQ(abiertos.urls.size(), 2);
    const QString ruta = abiertos.urls[0].toLocalFile();
    EXPECT_EQ(abiertos.urls[1].toLocalFile(), ruta);
    EXPECT_EQ(ruta.toStdString(), runtime + "/teclario/resayuda.chm");
    const QByteArray ayuda = leer(QStringLiteral(":/AYUDA"));
    // Without a minimum size, a missing resource and a missing copy would both read as empty and
    // compare equal.
    EXPECT_GT(ayuda.size(), 1000);
    EXPECT_EQ(leer(ruta), ayuda);
    EXPECT_EQ(leer(QString::fromStdString(plantado)), "no es la ayuda");

    EXPECT_TRUE(borrarayuda());
    EXPECT_FALSE(fs::exists(ruta.toStdString()));
    EXPECT_TRUE(fs::exists(plantado));
}

TEST_F(Ayuda, unaayudaquenosepuedeescribirseavisa) {
    fs::create_directory(runtime + "/teclario");
    // The owner can still write here, but others may read the folder (mode 0704). That alone must
    // be enough to refuse it, with a notice and nothing handed to the desktop.
    fs::permissions(runtime + "/teclario", fs::perms::owner_all | fs::perms::others_read);
    Abiertos abiertos(QStringLiteral("file"));
    const Cuadro cuadro = responder(QStringLiteral("Aceptar"), [] { Form1->ayudaonline->trigger(); });
    EXPECT_TRUE(cuadro.texto.startsWith(QStringLiteral("No se puede escribir la ayuda")))
        << cuadro.texto.toStdString();
    EXPECT_TRUE(abiertos.urls.isEmpty());
}

TEST_F(Ayuda, enlacesweb) {
    Abiertos abiertos(QStringLiteral("https"));
    struct Caso {
        const char* nombre;
        std::function<void()> accion;
        QString esperada;
    };
    const Caso casos[] = {
        {"program's site", [] { Form1->SpeedButton[5]->click(); },
         QStringLiteral("https://" TECLARIO_WEB_PROGRAMA)},
        {"any address", [] { abrirweb(QStringLiteral("autor.example/pagina")); },
         QStringLiteral("https://autor.example/pagina")},
    };
    for (const Caso& c : casos) {
        // The list keeps growing while the handler lives, so it is emptied for each case to count
        // one address.
        abiertos.urls.clear();
        c.accion();
        ASSERT_EQ(abiertos.urls.size(), 1) << c.nombre;
        EXPECT_EQ(abiertos.urls[0].toString(), c.esperada) << c.nombre;
    }
}

// The program's site has no menu item: Ctrl+Shift+W presses its button from the main window and from
// every window that hands its keys to it, in the middle of an exercise too, and types nothing.
TEST_F(Ayuda, unatajoabrelawebdelprogramadesdecualquierventanadetecleo) {
    empezar("casa");
    struct Caso {
        const char* nombre;
        QWidget* ventana;
        QWidget* receptor;  // what holds the keyboard there
    };
    const Caso casos[] = {
        {"main window", Form1, Form1},
        {"exercise text", Form2, Form2->Memo1},
        {"statistics window", Form5, Form5},
    };
    for (const Caso& c : casos) {
        // A new handler for each window starts with an empty list, so the address found belongs to
        // this window's key press.
        Abiertos abiertos(QStringLiteral("https"));
        c.ventana->activateWindow();
        // Keyboard focus counts only in the active window, so activation has to finish before the
        // focus is set.
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.ventana->isActiveWindow(); })) << c.nombre;
        c.receptor->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(c.receptor, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
        ESPERAR_QUE(!abiertos.urls.isEmpty());
        EXPECT_EQ(abiertos.urls, QList<QUrl>{QUrl(QStringLiteral("https://" TECLARIO_WEB_PROGRAMA))})
            << c.nombre;
        // The position stays at 1, where the exercise starts, so the W wasn't judged as a typed
        // letter.
        EXPECT_EQ(sesion().motor.posicion(), 1) << c.nombre;
    }
}

}  // namespace
