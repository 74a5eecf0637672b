// The main menu's "Aula": there for a teacher signed in on the lab's server in a teacher's run, not
// for a learner nor in the PC's own store; its report item writes the class's page where only the
// user can read it and hands it to the desktop's browser.
#include <sys/stat.h>
#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <fstream>

#include "app/ventanas/principal.h"
#include "aula/aulaprueba.h"
#include "ventanas/abiertos.h"
#include "ventanas/sesionventanas.h"

namespace {

// Each test makes the windows of its runs itself.
class AulaVentanas : public SesionVentanas {
  protected:
    static void SetUpTestSuite() {
        aula = new AulaPrueba;
        aula->alumno("Ana", "clave-ana", "1A");
        aula->profesor("Marta", "clave-marta", "1A");
    }
    static void TearDownTestSuite() { delete aula; }

    void SetUp() override {
        const auto config = aula->servidor.configuracion();
        std::ofstream(carpeta.fichero("aula.conf"))
            << "servidor = " << config.servidor << "\npuerto = " << config.puerto
            << "\nbase = " << config.base << "\nca = " << config.ca << "\n";
        std::filesystem::create_directory(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms(0700));
        setenv("XDG_DATA_HOME", carpeta.ruta().c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    void TearDown() override {
        destruirformularios();
        unsetenv("TECLARIO_AULA");
        unsetenv("XDG_RUNTIME_DIR");
    }

    // The windows of a run, and a sign-in through the login window; gives the notice it showed.
    std::optional<QString> entrar(bool enaula, Papel papel, const char* nombre, const char* clave,
                                  bool nuevo) {
        if (enaula) setenv("TECLARIO_AULA", carpeta.fichero("aula.conf").c_str(), 1);
        crearformularios(papel);
        QApplication::processEvents();
        Form6->Edit1->setText(QString::fromUtf8(nombre));
        Form6->Edit2->setText(QString::fromUtf8(clave));
        return cuadrode([&] { (nuevo ? Form6->Button2 : Form6->Button1)->click(); });
    }

    static AulaPrueba* aula;
    const std::string runtime = carpeta.fichero("runtime");
};
AulaPrueba* AulaVentanas::aula = nullptr;

TEST_F(AulaVentanas, elmenuaulasoloparaelprofesor) {
    struct Caso {
        const char* que;
        bool enaula;
        Papel papel;
        const char *nombre, *clave;
        bool nuevo, aulavisible;
    };
    const Caso casos[] = {
        {"el almacén del equipo", false, Papel::alumno, "luis", "clave", true, false},
        {"un alumno en el aula", true, Papel::alumno, "ana", "clave-ana", false, false},
        {"un profesor en el aula", true, Papel::profesor, "marta", "clave-marta", false, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.que);
        const auto aviso = entrar(caso.enaula, caso.papel, caso.nombre, caso.clave, caso.nuevo);
        EXPECT_FALSE(Form6->isVisible()) << (aviso ? aviso->toStdString() : "");
        EXPECT_EQ(Form1->aulamenu->menuAction()->isVisible(), caso.aulavisible);
        EXPECT_EQ(aviso.has_value(), caso.aulavisible);  // the teacher is told nothing is stored
        destruirformularios();
        unsetenv("TECLARIO_AULA");
    }
}

TEST_F(AulaVentanas, elinformeseabreenelnavegador) {
    Abiertos abiertos(QStringLiteral("file"));
    entrar(true, Papel::profesor, "Marta", "clave-marta", false);
    ASSERT_TRUE(Form1->aulamenu->menuAction()->isVisible());
    EXPECT_EQ(cuadrode([] { Form1->informeclase->trigger(); }), std::nullopt);
    const std::string pagina = runtime + "/informe-1A.html";
    ASSERT_EQ(abiertos.urls, QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(pagina))});
    struct stat datos {};
    ASSERT_EQ(::stat(pagina.c_str(), &datos), 0);
    EXPECT_EQ(datos.st_mode & 0777, 0600u);
}

}  // namespace
