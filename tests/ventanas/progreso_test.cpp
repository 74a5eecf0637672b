// The progress window: it draws the figures the core gives for the learner's
// attempts, filters them by lesson, exports them and backs up the profile file.
#include <QAction>
#include <QCategoryAxis>
#include <QChartView>
#include <QComboBox>
#include <QFileDialog>
#include <QPushButton>
#include <QXYSeries>

#include "app/ventanas/principal.h"
#include "profile/perfil.h"
#include "profile/rutaperfiles.h"
#include "results/exportacion.h"
#include "results/progreso.h"
#include "results/ventanas/progreso.h"
#include "tests/comun/relojfijo.h"
#include "ventanas/sesionventanas.h"

namespace {

using ProgresoVentana = SesionVentanas;

// In seconds, the unit of the instants the clock hands out.
constexpr std::int64_t dia = 86400;
// With four attempts an hour apart, each day's run from 10:00 to 13:00 UTC. They fall on one
// calendar date in zones from UTC-10 to UTC+10, so a count of three days does not hang on the zone
// of the machine.
constexpr std::int64_t comienzo = 1772409600 + 10 * 3600;  // 2 March 2026, 10:00 UTC

// Twelve attempts over three days, four lessons 1 and 2 a day, through the
// program's own store.
std::vector<Intento> guardardoce() {
    // The attempts take their times from this clock, which the loop sets before each save; with
    // the system clock they would all fall on the same day.
    RelojFijo reloj;
    Perfil perfil(sesion().almacen, sesion().estado);
    perfil.usarreloj(reloj);
    for (int k = 0; k < 12; ++k) {
        // Four attempts a day, one an hour: k = 6 gives day 1 and hour 2, that is 3 March at 12:00
        // UTC.
        reloj.instante = comienzo + (k / 4) * dia + (k % 4) * 3600;
        sesion().estado.segundos = 60;
        // Scores run from 0 to 9 and start again at 0 for k = 10, while keys per second cycle
        // through 1, 2 and 3, so neighbouring attempts differ in both figures.
        sesion().estado.puntuacion = float(k % 10);
        sesion().estado.pulsaciones = float(1 + k % 3);
        // Even k saves lesson 1 and odd k lesson 2, which makes six attempts of each, two per day.
        EXPECT_EQ(perfil.guardarresultado(1 + k % 2).estado, Escritura::escrita);
    }
    // Read back from the store, so that callers compare with what was really saved and not with
    // the values set above.
    return perfil.leerintentos().estado;
}

TEST_F(ProgresoVentana, dibujalascifrasdelnucleoporleccion) {
    entrar(QStringLiteral("ana"), QStringLiteral("clave"));
    // The login has to be finished before anything is saved, since attempts belong to the learner
    // who is logged in.
    ESPERAR_QUE(!Form6->isVisible());
    const std::vector<Intento> intentos = guardardoce();
    ASSERT_EQ(intentos.size(), 12u);
    Form1->Progreso1->trigger();
    ESPERAR_QUE(Form11->isVisible());

    // One choice in the lesson box: its index, the lesson it stands for (nullopt for all of them)
    // and how many attempts and days the chart should then show.
    struct Caso {
        int elegido;
        std::optional<std::int32_t> leccion;
        qsizetype puntos, dias;
    };
    // The index is the lesson plus one, after the entry for all lessons: index 2 filters lesson 1
    // and gives 6 attempts over 3 days. Index 1 is lesson 0, which has no attempts; it comes last
    // so that points left over from the fuller choices would be noticed.
    const Caso casos[] = {{0, std::nullopt, 12, 3}, {2, 1, 6, 3}, {3, 2, 6, 3}, {1, 0, 0, 0}};
    using F = FigurasGrafico;
    ASSERT_TRUE(Form11->grafico) << "the chart's module was not found";
    const auto puntos = [](F::Serie s) { return Form11->grafico->puntos(s); };
    for (const auto& c : casos) {
        Form11->Leccion->setCurrentIndex(c.elegido);
        // The same calculation the window should rest on, repeated here from the stored attempts.
        // The chart is then held to these figures and not to numbers written by hand.
        const Progreso p = progreso(intentos, c.leccion, relojsistema());
        EXPECT_EQ(puntos(F::puntuaciones).size(), c.puntos) << c.elegido;
        EXPECT_EQ(puntos(F::pulsaciones).size(), c.puntos) << c.elegido;
        EXPECT_EQ(puntos(F::movilpuntuacion).size(), c.puntos) << c.elegido;
        EXPECT_EQ(puntos(F::diariapuntuacion).size(), c.dias) << c.elegido;
        const auto movil = puntos(F::movilpuntuacion);
        for (qsizetype k = 0; k < movil.size(); ++k) {
            // Exact equality is intended: the chart should pass the figures on without rounding or
            // recalculating them.
            EXPECT_EQ(movil.at(k).y(), p.movil[std::size_t(k)].puntuacion) << k;
            // The chart's time axis counts milliseconds and the attempts seconds, so 1772445600 is
            // drawn at 1772445600000.
            EXPECT_EQ(movil.at(k).x(), qreal(p.movil[std::size_t(k)].instante) * 1000.0) << k;
        }
        const auto diaria = puntos(F::diariapulsaciones);
        for (qsizetype k = 0; k < diaria.size(); ++k)
            EXPECT_EQ(diaria.at(k).y(), p.diarias[std::size_t(k)].pulsaciones) << k;
        const auto aprobado = puntos(F::aprobado);
        // The pass line needs its two ends for every choice, even the one without attempts. This
        // is an assertion because at(0) is read next.
        ASSERT_EQ(aprobado.size(), 2) << c.elegido;
        EXPECT_EQ(aprobado.at(0).y(), lineaaprobado);
    }
}

// One attempt, a perfect score at the fastest keys per second: the day's mean sits on the first
// hour mark and both figures on the top marks of their axes, and every marker is drawn whole.
TEST_F(ProgresoVentana, lospuntosenlasmarcasdelbordesevenenteros) {
    entrar(QStringLiteral("ana"), QStringLiteral("clave"));
    ESPERAR_QUE(!Form6->isVisible());
    RelojFijo reloj;
    reloj.instante = comienzo;
    Perfil perfil(sesion().almacen, sesion().estado);
    perfil.usarreloj(reloj);
    sesion().estado.segundos = 60;
    // Ten is the top score, and with a single attempt its speed is also the fastest there is, so
    // both points land on the upper edge of the chart.
    sesion().estado.puntuacion = 10;
    sesion().estado.pulsaciones = 3;
    ASSERT_EQ(perfil.guardarresultado(1).estado, Escritura::escrita);
    Form1->Progreso1->trigger();
    ESPERAR_QUE(Form11->isVisible());
    ASSERT_TRUE(Form11->grafico) << "the chart's module was not found";
    auto* vista = Form11->findChild<QChartView*>();
    ASSERT_TRUE(vista);
    QChart* grafico = vista->chart();
    // The plot area gets its size only when the view is laid out; positions mapped before that
    // would say nothing about what is drawn.
    ESPERAR_QUE(grafico->plotArea().width() > 100);

    constexpr qreal mediomarcador = 4.5;
    // Shrinking the area by half a marker on each side turns the question of whether a marker is
    // whole into whether its centre lies inside.
    const QRectF dentro =
        grafico->plotArea().adjusted(mediomarcador, mediomarcador, -mediomarcador, -mediomarcador);
    int vistos = 0;
    for (QAbstractSeries* serie : grafico->series()) {
        // QAbstractSeries has no points, hence the cast. It holds only while every series of this
        // chart is a line or scatter one; a bar or area series would need a case of its own.
        auto* linea = static_cast<QXYSeries*>(serie);
        // A series whose points are not shown draws no markers, so there is nothing to be cut off.
        if (!linea->pointsVisible()) continue;
        for (const QPointF& punto : linea->points()) {
            const QPointF lugar = grafico->mapToPosition(punto, serie);
            EXPECT_TRUE(dentro.contains(lugar))
                << linea->name().toStdString() << " at " << lugar.x() << ", " << lugar.y();
            // Counted because the loop would pass without checking anything if no series showed
            // its points.
            ++vistos;
        }
    }
    EXPECT_EQ(vistos, 4);  // the attempt and the day's mean, each as score and keys per second

    const auto ejes = grafico->axes(Qt::Horizontal);
    ASSERT_EQ(ejes.size(), 1);
    const QStringList marcas = static_cast<QCategoryAxis*>(ejes.front())->categoriesLabels();
    // Nine marks from 00:00 to 24:00 bound eight stretches: a single day of practice fills the
    // whole axis.
    EXPECT_EQ(marcas.size(), 9);
    EXPECT_EQ(marcas.front(), QStringLiteral("00:00"));
    EXPECT_EQ(marcas.back(), QStringLiteral("24:00"));
}

TEST_F(ProgresoVentana, exportaycopia) {
    entrar(QStringLiteral("ana"), QStringLiteral("clave"));
    ESPERAR_QUE(!Form6->isVisible());
    const std::vector<Intento> intentos = guardardoce();
    Form1->Progreso1->trigger();
    ESPERAR_QUE(Form11->isVisible());

    const std::string csv = carpeta.fichero("intentos.csv");
    // The path is handed over directly, so no file dialog opens and the outcome of the write can
    // be checked.
    EXPECT_EQ(Form11->exportar(QString::fromStdString(csv)).estado, Escritura::escrita);
    QFile leido(QString::fromStdString(csv));
    ASSERT_TRUE(leido.open(QIODevice::ReadOnly));
    // The file must match the core's text byte for byte, so it is opened without text mode, which
    // could change the line ends.
    EXPECT_EQ(leido.readAll().toStdString(), csvintentos(intentos));

    const std::string copia = carpeta.fichero("copia.sqlite3");
    EXPECT_EQ(Form11->copiar(QString::fromStdString(copia)).estado, Escritura::escrita);
    // The copy is opened as a store of its own, with a fresh state, so nothing held by the running
    // program can stand in for data missing from the file.
    ProfileStore almacen(copia);
    SessionState estado;
    // The state says whose attempts are read; without the name the copy would not be asked for
    // those of this learner.
    estado.usuario = "ana";
    EXPECT_EQ(Perfil(almacen, estado).leerintentos().estado, intentos);
}

// The restore button asks for a file; one that is no backup is refused with the core's message.
TEST_F(ProgresoVentana, restaurarunficheroajenomuestraelmensaje) {
    entrar(QStringLiteral("ana"), QStringLiteral("clave"));
    ESPERAR_QUE(!Form6->isVisible());
    Form1->Progreso1->trigger();
    ESPERAR_QUE(Form11->isVisible());
    const std::string notas = carpeta.escribir("notas.txt", "no es una copia");
    // Two dialogs are answered, one inside the other. The inner call clicks the button and picks
    // the file; the outer one answers the message that accepting the file brings up.
    const Cuadro visto = responder(QStringLiteral("Aceptar"), [&] {
        contestardialogo<QFileDialog>(
            [&](QFileDialog& dialogo) {
                dialogo.selectFile(QString::fromStdString(notas));
                static_cast<QDialog&>(dialogo).accept();  // QFileDialog hides it
            },
            [] { Form11->Restaurar->click(); });
    });
    // The message names the file by its full path and ends by saying that nothing was changed.
    EXPECT_EQ(visto.texto, QString::fromStdString("No se puede restaurar \"" + notas +
                                                  "\": no es una copia de seguridad de perfiles de este "
                                                  "programa. No se ha cambiado nada."));
}

// The legend tells its entries apart without their colours: each line and marker differs in grey.
TEST_F(ProgresoVentana, laleyendaseleeengrises) {
    entrar(QStringLiteral("ana"), QStringLiteral("clave"));
    ESPERAR_QUE(!Form6->isVisible());
    Form1->Progreso1->trigger();
    ESPERAR_QUE(Form11->isVisible());
    ASSERT_TRUE(Form11->grafico) << "the chart's module was not found";
    QWidget* leyenda = Form11->grafico->vista()->findChild<QWidget*>(QStringLiteral("leyenda"));
    ASSERT_NE(leyenda, nullptr);
    const QImage gris = leyenda->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    // The entries share the height equally, in seven bands. Only the leftmost 40 columns are
    // compared, where the line and marker samples are, because the captions differ anyway and
    // would hide two samples that look alike.
    const int entradas = 7, alto = gris.height() / entradas, muestra = 40;
    // Counts the pixels at the same place in both bands whose greys are more than 40 apart, so
    // slight differences from smoothing do not add up.
    const auto distintas = [&](int a, int b) {
        int diferentes = 0;
        for (int y = 0; y < alto; ++y)
            for (int x = 0; x < muestra; ++x)
                diferentes +=
                    std::abs(qGray(gris.pixel(x, a * alto + y)) - qGray(gris.pixel(x, b * alto + y))) > 40;
        return diferentes;
    };
    // Starting b after a compares each pair once, 21 in all, and none with itself.
    for (int a = 0; a < entradas; ++a)
        for (int b = a + 1; b < entradas; ++b) EXPECT_GT(distintas(a, b), 8) << a << " and " << b;
}

TEST_F(ProgresoVentana, cerrarconelbotonoescape) {
    entrar(QStringLiteral("ana"), QStringLiteral("clave"));
    ESPERAR_QUE(!Form6->isVisible());
    struct Caso {
        const char* nombre;
        std::function<void()> cerrar;
    };
    // The window is opened afresh for each row, which also shows that closing it one way does not
    // stop it from opening again.
    const Caso casos[] = {
        {"Cerrar", [] { Form11->Cerrar->click(); }},
        {"Escape", [] { QTest::keyClick(Form11, Qt::Key_Escape); }},
    };
    for (const Caso& c : casos) {
        Form1->Progreso1->trigger();
        // Waits until the window is active and not merely visible, so that the Escape key is sent
        // to a window ready for the keyboard.
        ESPERAR_QUE(Form11->isActiveWindow());
        c.cerrar();
        EXPECT_FALSE(Form11->isVisible()) << c.nombre;
    }
}

}  // namespace
