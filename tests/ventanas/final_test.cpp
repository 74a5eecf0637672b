#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <fstream>

#include "app/ventanas/panel.h"
#include "app/ventanas/principal.h"
#include "results/ventanas/estadisticas.h"
#include "results/ventanas/final.h"
#include "ventanas/sesionventanas.h"

namespace {

using Final = SesionVentanas;

QString texto(EtiquetaFinal e) {
    return Form7->etiqueta(e)->text();
}

TEST_F(Final, tituloybotones) {
    EXPECT_FALSE(Form7->isVisible());
    EXPECT_EQ(Form7->windowTitle(), QStringLiteral("Lección finalizada"));
    EXPECT_EQ(Form7->size(), QSize(264, 325));
    EXPECT_EQ(Form7->geometry().center(), QApplication::primaryScreen()->geometry().center());
    EXPECT_EQ(Form7->Button2->text(), QStringLiteral("&Repetir lección"));
    EXPECT_EQ(Form7->Button2->geometry(), QRect(16, 304, 107, 17));
    EXPECT_EQ(Form7->Button1->text(), QStringLiteral("&Siguiente lección >>"));
    EXPECT_EQ(Form7->Button1->geometry(), QRect(136, 304, 115, 17));
    EXPECT_EQ(Form7->Label1->geometry(), QRect(80, 200, 161, 65));
}

// A short text typed through the main window to its end, then one of the two ways on.
TEST_F(Final, ejerciciotecleadohastaelfinal) {
    struct Caso {
        const char* nombre;
        const char* tecleado;
        const char* aciertos;
        const char* errores;
        const char* puntuacion;
        const char* veredicto;
        bool siguiente;
        float gpuntuacion;  // the fold of the score, once
        std::int32_t leccion;
    };
    const Caso casos[] = {
        {"passed", "ab ", "Aciertos : 3", "Errores : 0", "Puntuacion : 10",
         "Has superado la lección. Puedes pasar a la siguiente.", true, 5.0f, 2},
        {"failed", "xyz", "Aciertos : 0", "Errores : 3", "Puntuacion : 0",
         "No has superado la lección. Deberas repetirla para continuar.", false, 0.0f, 1},
    };
    const std::string ruta = carpeta.fichero("corto.txt");
    std::ofstream(ruta) << "ab";  // read as "ab ": every line ends in a space
    for (const Caso& c : casos) {
        Form6->Edit1->setText(QString::fromLatin1(c.nombre));
        Form6->Edit2->setText(QStringLiteral("clave"));
        Form6->Button2->click();
        ASSERT_EQ(Form1->estado.leccion, 1) << c.nombre;
        Form2->repetirtexto(ruta);
        QTest::keyClicks(Form1, QString::fromLatin1(c.tecleado));
        EXPECT_FALSE(Form7->isVisible()) << c.nombre;
        QTest::keyClick(Form1, Qt::Key_Return);  // the key after the last character ends it
        ASSERT_TRUE(Form7->isVisible()) << c.nombre;
        ESPERAR_QUE(texto(EtiquetaFinal::Label3) == QString::fromLatin1(c.aciertos));
        EXPECT_EQ(texto(EtiquetaFinal::Label4), QString::fromLatin1(c.errores)) << c.nombre;
        EXPECT_EQ(texto(EtiquetaFinal::Label5), QStringLiteral("Pulsaciones/Segundo : 0")) << c.nombre;
        EXPECT_EQ(texto(EtiquetaFinal::Label6), QString::fromLatin1(c.puntuacion)) << c.nombre;
        EXPECT_EQ(texto(EtiquetaFinal::Label2), QStringLiteral("1")) << c.nombre;
        EXPECT_EQ(Form7->Label1->toPlainText(), QString::fromUtf8(c.veredicto)) << c.nombre;
        EXPECT_EQ(Form7->Button1->isEnabled(), c.siguiente) << c.nombre;
        EXPECT_FALSE(Form5->Timer1.isActive()) << c.nombre;

        // More paints, and a refused close, fold nothing more in.
        for (int i = 0; i < 3; ++i) Form7->repaint();
        Form7->close();
        EXPECT_TRUE(Form7->isVisible()) << c.nombre;
        EXPECT_EQ(Form1->estado.gpuntuacion, c.gpuntuacion) << c.nombre;

        (c.siguiente ? Form7->Button1 : Form7->Button2)->click();
        EXPECT_FALSE(Form7->isVisible()) << c.nombre;
        const std::string usuario = c.nombre;
        EXPECT_EQ(leido(rutausuario(usuario), "leccion"), c.leccion) << c.nombre;
        EXPECT_EQ(leido(rutausuario(usuario), "puntuacion", true), c.gpuntuacion) << c.nombre;
        EXPECT_EQ(leido(rutaleccion(usuario, 1), "errores"), c.siguiente ? 0 : 3) << c.nombre;
        Form1->nuevousuario->trigger();
    }
}

}  // namespace
