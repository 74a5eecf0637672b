/*
 * Checks the window with the figures of each lesson, Form10, which stays hidden until an action in
 * Form1's menus opens it. One test looks at its fixed size, buttons and label positions. The other
 * saves a result for one lesson, then walks through the pages with the next and previous buttons,
 * comparing the five label texts after each step with the ones expected.
 */
#include <QAction>
#include <QLabel>
#include <QToolButton>

#include "app/ventanas/principal.h"
#include "results/ventanas/estadleccion.h"
#include "ventanas/sesionventanas.h"

namespace {

using EstadLeccionVentana = SesionVentanas;

// Label5, the lesson number, comes first, then hits, errors, speed and score. The expected lists
// are compared whole, so they have to keep this order.
QStringList lineas() {
    QStringList l;
    for (auto e : {EtiquetaLeccion::Label5, EtiquetaLeccion::Label1, EtiquetaLeccion::Label2,
                   EtiquetaLeccion::Label3, EtiquetaLeccion::Label4})
        l << Form10->etiqueta(e)->text();
    return l;
}

QStringList sindatos(const char* n) {
    return {QString::fromLatin1(n), QStringLiteral("Aciertos : sin datos"),
            QStringLiteral("Erroes : sin datos"), QStringLiteral("Pulsaciones/Segundo : sin datos"),
            QStringLiteral("Puntuación : sin datos")};
}

TEST_F(EstadLeccionVentana, tituloybotones) {
    struct Caso {
        QWidget* control;
        QRect sitio;
        const char* texto;
    };
    const Caso casos[] = {
        {Form10->SpeedButton1, {96, 200, 121, 17}, "Siguiente lección -->"},
        {Form10->SpeedButton2, {96, 224, 121, 17}, "<-- Lección anterior"},
        {Form10->SpeedButton3, {96, 248, 121, 17}, "Cerrar ventana"},
    };
    EXPECT_FALSE(Form10->isVisible());
    EXPECT_EQ(Form10->windowTitle(), QStringLiteral("Estadísticas de la lección"));
    EXPECT_EQ(Form10->size(), QSize(265, 289));
    for (const Caso& c : casos) {
        EXPECT_EQ(c.control->geometry(), c.sitio) << c.texto;
        EXPECT_EQ(static_cast<QToolButton*>(c.control)->text(), QString::fromUtf8(c.texto));
    }
    const std::pair<EtiquetaLeccion, QPoint> sitios[] = {
        {EtiquetaLeccion::Label1, {80, 88}},  {EtiquetaLeccion::Label2, {80, 104}},
        {EtiquetaLeccion::Label3, {80, 120}}, {EtiquetaLeccion::Label4, {80, 136}},
        {EtiquetaLeccion::Label5, {20, 240}},
    };
    for (const auto& [e, sitio] : sitios) EXPECT_EQ(Form10->etiqueta(e)->pos(), sitio);
}

TEST_F(EstadLeccionVentana, losmenusyelpaseo) {
    entrar(QStringLiteral("ana"), QStringLiteral("clave"));
    SessionState& e = sesion().estado;
    e.aciertos = 7;
    e.errores = 1;
    e.pulsaciones = 2.5f;
    e.puntuacion = 7.1f;
    // Lesson 3 becomes the one lesson of the walk with data. The totals page still has to show
    // zeros afterwards.
    static_cast<DestinoResultado&>(sesion().destino).guardarresultado(3);

    struct Paso {
        const char* nombre;
        std::function<void()> hacer;
        QStringList lineas;
    };
    const auto siguiente = [] { Form10->SpeedButton1->click(); };
    const auto anterior = [] { Form10->SpeedButton2->click(); };
    const QStringList totales = {"0", "Aciertos : 0", "Errores : 0", "Pulsaciones/Segundo : 0",
                                 QStringLiteral("Puntuación : 0")};
    // Each step starts on the page where the one before left the window, so their order matters.
    // Globales1 opens lesson 1 and Relativaacadaleccin1 opens page 0, the totals; going back from
    // page 0 stays there. The score 7.1f is really about 7.0999999, and the window cuts it to two
    // decimals instead of rounding, hence 7,09.
    const Paso pasos[] = {
        {"De cada lección", [] { Form1->Globales1->trigger(); }, sindatos("1")},
        {"Globales", [] { Form1->Relativaacadaleccin1->trigger(); }, totales},
        {"before 0", anterior, totales},
        {"1", siguiente, sindatos("1")},
        {"2", siguiente, sindatos("2")},
        {"3",
         siguiente,
         {"3", "Aciertos : 7", "Errores : 1", "Pulsaciones/Segundo : 2,5",
          QStringLiteral("Puntuación : 7,09")}},
        {"up to 20",
         [&] {
             // Twenty steps on from lesson 3 would reach 23; the window has to stop at 20.
             for (int i = 0; i < 20; ++i) siguiente();
         },
         sindatos("20")},
        {"back to 19", anterior, sindatos("19")},
    };
    for (const Paso& p : pasos) {
        p.hacer();
        EXPECT_TRUE(Form10->isVisible()) << p.nombre;
        EXPECT_EQ(lineas(), p.lineas) << p.nombre;
    }
    Form10->SpeedButton3->click();
    EXPECT_FALSE(Form10->isVisible());
    // The button has just hidden the window, so it is opened again to give close() something to
    // hide.
    Form1->Globales1->trigger();
    Form10->close();  // the close box hides it too
    EXPECT_FALSE(Form10->isVisible());
}

}  // namespace
