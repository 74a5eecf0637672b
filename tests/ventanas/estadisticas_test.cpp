/*
 * Checks the statistics window, Form5: where its labels stand, what they show and in which colour
 * as keys are typed, how the figures are drawn, and how its one-second timer starts and stops. The
 * typing tests sign in, have the session load a short text file and only then send keys. The
 * session judges each key, and the tests read the outcome back from the labels and from
 * sesion().estado.
 */
#include <QAction>
#include <QLabel>
#include <QScreen>
#include <fstream>

#include "app/ventanas/colorqt.h"
#include "app/ventanas/panel.h"
#include "app/ventanas/principal.h"
#include "results/ventanas/estadisticas.h"
#include "ventanas/sesionventanas.h"

namespace {

using Estadisticas = SesionVentanas;

TEST_F(Estadisticas, rotulosysitio) {
    struct Caso {
        const char* nombre;
        int left, top;
        const char* texto;
    };
    const Caso casos[] = {
        {"Label5", 72, 80, "Aciertos :"},
        {"Label2", 72, 96, "Errores : "},
        {"Label3", 72, 112, "Pulsaciones/Segundo :"},
        {"Label4", 72, 128, "Puntuación :"},
        {"Label1", 72, 184, "Aciertos : "},
        {"Label6", 72, 200, "Errores :"},
        {"Label7", 72, 216, "Pulsaciones/Segundo :"},
        {"Label8", 72, 232, "Puntuación :"},
        {"egaciertos", 123, 80, "0"},
        {"egerrores", 123, 96, "0"},
        {"egpulsaciones", 192, 112, "0"},
        {"egpuntuacion", 139, 129, "0"},
        {"eaaciertos", 128, 184, "0"},
        {"eaerrores", 120, 200, "0"},
        {"eapulsaciones", 192, 216, "0"},
        {"eapuntuacion", 136, 232, "0"},
    };
    EXPECT_EQ(Form5->windowTitle(), QStringLiteral("Estadísticas"));
    for (const Caso& c : casos) {
        auto* label = Form5->findChild<QLabel*>(QString::fromLatin1(c.nombre));
        ASSERT_NE(label, nullptr) << c.nombre;
        EXPECT_EQ(label->pos(), QPoint(c.left, c.top)) << c.nombre;
        EXPECT_EQ(label->text(), QString::fromUtf8(c.texto)) << c.nombre;
        EXPECT_FALSE(label->autoFillBackground()) << c.nombre;  // the picture shows through
    }
    // The window sits near the right edge of the screen, level with the top of Form2: on a screen
    // 800 wide its left side is at 800 - 243 - 4 = 553.
    const int pantalla = QApplication::primaryScreen()->geometry().width();
    EXPECT_EQ(Form5->geometry().topLeft(), QPoint(pantalla - 243 - 4, Form2->y()));
    EXPECT_EQ(Form5->height(), 300);
    // The height is fixed: asking for 500 has to leave it at 300, even after the pending events
    // have run.
    Form5->resize(Form5->width(), 500);
    QApplication::processEvents();
    EXPECT_EQ(Form5->height(), 300);
}

// The text is "abcd". The 'x' typed in place of b is an error but still moves on, so the 'c' after
// it is a hit. The scores fit 10 * hits / (hits + 2 * errors): 10 / 1 = 10, then 10 / 3 = 3,33,
// then 20 / 4 = 5. A score of 5 already takes the colour of hits, while 3,33 takes that of errors.
TEST_F(Estadisticas, cifrastrasunasteclas) {
    struct Paso {
        char tecla;
        const char *aciertos, *errores, *puntuacion;
        bool bien;  // the score in the colour of hits
    };
    // Normal difficulty: an error weighs two hits.
    const Paso pasos[] = {
        {'a', "1", "0", "10", true},
        {'x', "1", "1", "3,33", false},
        {'c', "2", "1", "5", true},
    };
    entrar(QStringLiteral("ana"), QStringLiteral("clave"));
    const std::string ruta = carpeta.fichero("texto.txt");
    // The stream is a temporary that ends with this statement, so the file is written and closed
    // before repetirtexto reads it.
    std::ofstream(ruta) << "abcd";
    sesion().repetirtexto(ruta);
    const QColor bien = colorqt(sesion().estado.colorbien), mal = colorqt(sesion().estado.colormal);
    const auto color = [](Figura f) { return Form5->valor(f)->palette().color(QPalette::WindowText); };
    for (const Paso& p : pasos) {
        QTest::keyClick(Form1, p.tecla);
        EXPECT_EQ(Form5->valor(Figura::eaaciertos)->text(), QString::fromLatin1(p.aciertos)) << p.tecla;
        EXPECT_EQ(Form5->valor(Figura::eaerrores)->text(), QString::fromLatin1(p.errores)) << p.tecla;
        EXPECT_EQ(Form5->valor(Figura::eapuntuacion)->text(), QString::fromLatin1(p.puntuacion)) << p.tecla;
        EXPECT_EQ(Form5->valor(Figura::egaciertos)->text(), QString::fromLatin1(p.aciertos)) << p.tecla;
        EXPECT_EQ(color(Figura::eaaciertos), bien) << p.tecla;
        EXPECT_EQ(color(Figura::eaerrores), mal) << p.tecla;
        EXPECT_EQ(color(Figura::eapuntuacion), p.bien ? bien : mal) << p.tecla;
    }
    // On screen: the hits figure is drawn in the colour of hits.
    QLabel* aciertos = Form5->valor(Figura::eaaciertos);
    const QImage imagen = Form5->grab(aciertos->geometry()).toImage();
    // One pixel of the exact colour is enough, because smoothed glyph edges blend with what lies
    // behind them and need not match it.
    bool hallado = false;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) hallado |= imagen.pixelColor(x, y) == bien;
    EXPECT_TRUE(hallado);
}

TEST_F(Estadisticas, teclasalprincipalycierre) {
    entrar(QStringLiteral("ana"), QStringLiteral("clave"));
    const std::string ruta = carpeta.fichero("texto.txt");
    std::ofstream(ruta) << "abcd";
    sesion().repetirtexto(ruta);
    QTest::keyClick(Form5, 'a');  // judged as if typed in the main window
    EXPECT_EQ(sesion().estado.aciertos, 1);
    EXPECT_EQ(Form5->valor(Figura::eaaciertos)->text(), QStringLiteral("1"));

    // Closing the window also has to clear the check mark of its action in Form1, so that the two
    // agree.
    Form5->close();
    EXPECT_FALSE(Form5->isVisible());
    EXPECT_FALSE(Form1->verestadisticas->isChecked());
}

// The figures, drawn glyph after glyph, look exactly as a plain label draws the same text, in
// the window's face and in the smaller faces a display's scale may give it.
TEST_F(Estadisticas, lascifrassevencomoenunrotulo) {
    QLabel* cifra = Form5->valor(Figura::egpulsaciones);
    // It shares the figure's parent, palette and geometry, so that only the way of drawing can
    // differ. It lives on the stack: its destructor takes it out of Form5's children when the test
    // body ends, so Form5 does not delete it.
    QLabel referencia(Form5);
    referencia.setPalette(cifra->palette());
    referencia.setGeometry(cifra->geometry());
    const QFont ventana = cifra->font();
    // 0 stands for the window's own font left as it is, since setPointSize needs a size above
    // zero.
    for (const int puntos : {0, 7, 9, 12}) {
        QFont letra = ventana;
        if (puntos > 0) letra.setPointSize(puntos);
        cifra->setFont(letra);
        referencia.setFont(letra);
        for (const char* texto : {"0", "7", "10", "11", "123", "1,05", "9,99", "4,99", "17", "2147483647"}) {
            cifra->setText(QString::fromLatin1(texto));
            referencia.setText(QString::fromLatin1(texto));
            EXPECT_EQ(cifra->grab().toImage(), referencia.grab().toImage()) << texto << " " << puntos;
        }
    }
    cifra->setFont(ventana);
}

TEST_F(Estadisticas, elrelojnoseponeacero) {
    EXPECT_FALSE(Form5->Timer1.isActive());
    EXPECT_EQ(Form5->Timer1.interval(), 1000);
    Form5->arrancar();
    const int primero = Form5->Timer1.remainingTime();
    // Part of the second has to pass before the next call, so that a restart can be told apart.
    // With 1000 ms left at first, the wait ends below 950; a timer set back to 1000 would then
    // fail the check after the second arrancar.
    ESPERAR_QUE(Form5->Timer1.remainingTime() < primero - 50);
    Form5->arrancar();  // already running: the current second goes on
    EXPECT_LT(Form5->Timer1.remainingTime(), primero - 50);
    // The tick at the end of that second brings segundos to 1.
    ESPERAR_QUE(sesion().estado.segundos == 1);
    Form5->parar();
    EXPECT_FALSE(Form5->Timer1.isActive());
}

}  // namespace
