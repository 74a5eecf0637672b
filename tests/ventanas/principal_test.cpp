/*
 * Checks the main window, Form1, as the learner meets it: its menus and toolbar, its fixed height,
 * the ways out of the program and the items that show or hide the other windows. Expected
 * captions, places and hints are kept in tables, and a loop compares each row with the live
 * widget. Actions are set off through the same menu items, buttons and close boxes a learner would
 * use. Where a window can be closed in more than one way, the tests also check that its menu item
 * keeps in step with it.
 */
#include <QAction>
#include <QMenuBar>
#include <QSignalSpy>
#include <QToolButton>

#include "app/ventanas/panel.h"
#include "app/ventanas/principal.h"
#include "lessons/ventanas/dedos.h"
#include "lessons/ventanas/teclado.h"
#include "results/ventanas/estadisticas.h"
#include "ventanas/entornoventanas.h"
#include "ventanas/pixeles.h"

namespace {

using Principal = EntornoVentanas;

TEST_F(Principal, arbolmenusconsusmarcas) {
    // One top-level menu, in the order of the menu bar. An empty item list marks the lessons menu,
    // whose captions are numbered and so checked by a loop.
    struct Caso {
        const char* menu;
        std::vector<std::pair<const char*, bool>> items;  // caption, checked at start
    };
    const Caso casos[] = {
        {"&Archivo",
         {{"Cambiar Usuario", false},
          {"Nuevo Usuario", false},
          {"Cambiar contraseña…", false},
          {"Cargar Fichero", false},
          {"Salir", false}}},
        {"&Ver",
         {{"Teclado Virtual", true},
          {"Estadisticas", true},
          {"Posición dedos", true},
          {"Siguiente tecla", false},
          {"Teclas débiles", false}}},
        {"&Formato",
         {{"Formato del Panel", false},
          {"Color del Panel", false},
          {"Color letra correcta", false},
          {"Color letra incorrecta", false},
          {"Marcar los errores también con forma", false}}},
        {"Difícultad", {{"Fácil", true}, {"Normal", false}, {"Difícil", false}}},
        {"&Estadísticas", {{"Globales", false}, {"De cada lección", false}, {"Progreso", false}}},
        {"&Sonido",
         {{"Sonido Letra", false},
          {"Sonido Tecla", false},
          {"Desactivar", false},
          {"", false},
          {"D&ictado", false}}},
        {"Lecciones", {}},
        {"Juegos", {{"Misiles Alfabéticos", false}}},
        {"A&ula", {{"Informe de la clase…", false}}},  // a teacher's, hidden here
        {"&Ayuda", {{"Contenidos de Ayuda", false}, {"Acerca de...", false}}},
    };
    const QList<QAction*> menus = Form1->menuBar()->actions();
    // An assertion rather than an expectation, since the loop below indexes menus by the rows of
    // the table.
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(std::size(casos)));
    for (std::size_t m = 0; m < std::size(casos); ++m) {
        const Caso& caso = casos[m];
        EXPECT_EQ(menus[m]->text(), QString::fromUtf8(caso.menu));
        // Compares two booleans, so it demands both that the classroom menu is hidden and that the
        // others are visible.
        EXPECT_EQ(menus[m]->isVisible(), menus[m]->menu() != Form1->aulamenu) << caso.menu;
        const QList<QAction*> items = menus[m]->menu()->actions();
        if (caso.items.empty()) {
            // Twenty lessons plus the weak-keys practice; lesson n is at index n - 1, which leaves
            // index 20 for the practice.
            ASSERT_EQ(items.size(), 21);
            for (int n = 1; n <= 20; ++n)
                EXPECT_EQ(items[n - 1]->text(), QStringLiteral("Lección %1").arg(n));
            EXPECT_EQ(items[20]->text(), QStringLiteral("Práctica de teclas débiles"));
            continue;
        }
        ASSERT_EQ(items.size(), static_cast<qsizetype>(caso.items.size())) << caso.menu;
        // Items match by position. An entry with an empty caption, as in the sound menu, still
        // takes up a place in actions(), so the table has to list it or the later ones would be
        // compared with the wrong item.
        for (std::size_t i = 0; i < caso.items.size(); ++i) {
            EXPECT_EQ(items[i]->text(), QString::fromUtf8(caso.items[i].first)) << caso.menu;
            EXPECT_EQ(items[i]->isChecked(), caso.items[i].second) << caso.items[i].first;
        }
    }
}

TEST_F(Principal, barradeherramientas) {
    struct Caso {
        int boton, x, ancho;
        const char* pista;
    };
    // The places are 24 pixels apart, so a button 25 wide overlaps the next by one: the first
    // covers 0 to 24 and the second starts at 24. Buttons 15, 16 and 17 share one place, and the
    // two that stay hidden have no hint here.
    const Caso casos[] = {
        {1, 0, 25, "Inicia nueva sesión"},
        {3, 24, 25, "Abre archivo de texto"},
        {4, 48, 23, "Cierra el programa"},
        {7, 72, 23, "Oculta el teclado virtual"},
        {9, 96, 23, "Oculta las estadisticas"},
        {8, 120, 23, "Oculta la posición de los dedos"},
        {13, 144, 23, "Cambia el formato del panel"},
        {12, 168, 23, "Cambia el color del panel"},
        {10, 192, 23, "Avanza una lección"},
        {11, 216, 23, "Retrocede una lección"},
        {15, 240, 23, "Desactiva el sonido de la pulsación"},
        {16, 240, 23, nullptr},
        {17, 240, 23, nullptr},
        {2, 264, 25, "Muestra la ayuda"},
        {6, 288, 23, "Muestra información del autor"},
        {5, 312, 23, "Visita la web del programa"},
    };
    sesion()
        .sonidos.Activar1Click();  // of the three sound buttons at x = 240, only SpeedButton15 stays visible
    for (const Caso& c : casos) {
        QToolButton* b = Form1->SpeedButton[static_cast<std::size_t>(c.boton)];
        ASSERT_NE(b, nullptr) << c.boton;
        EXPECT_EQ(b->geometry(), QRect(c.x, 0, c.ancho, 25)) << c.boton;
        EXPECT_FALSE(b->icon().isNull()) << c.boton;
        // Hidden buttons have had their place and icon checked by now; only a visible one can be
        // hovered for its hint.
        if (!b->isVisible()) continue;
        QTest::mouseMove(b);
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(c.pista)) << c.boton;
    }
    // The view buttons' hints follow their windows.
    Form3->hide();
    // The pointer comes onto the button after Form3 is hidden, and the hint must now offer to show
    // the keyboard where the table above had it offering to hide it.
    QTest::mouseMove(Form1->SpeedButton[7], QPoint(3, 3));
    EXPECT_EQ(Form1->SpeedButton[7]->toolTip(), QStringLiteral("Muestra el teclado virtual"));
}

TEST_F(Principal, alturadelatira) {
    EXPECT_EQ(Form2->y(), 150);  // read while the main window was still 150 high
    EXPECT_EQ(Form1->height(), 80);
    // A request for 300 must leave the height at 80, also after the pending events have been
    // handled.
    Form1->resize(Form1->width(), 300);
    QApplication::processEvents();
    EXPECT_EQ(Form1->height(), 80);
}

// On a screen too narrow for the menus, the menu bar's overflow button shows its chevron: the
// style hands that icon over only when it is drawn.
TEST_F(Principal, elbotondemenusquenocabenmuestrasuflecha) {
    // 160 pixels cannot hold all the menu titles, which is what makes Qt bring up its overflow
    // button.
    Form1->resize(160, Form1->height());
    // Qt creates this button itself and offers no accessor for it, so it is looked up by the
    // object name Qt gives it.
    auto* mas = Form1->menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(mas, nullptr);
    ESPERAR_QUE(mas->isVisible());
    const QImage boton = vista(*mas);
    EXPECT_GT(cuantos(boton, boton.rect(), [](QColor c) { return c.lightness() < 160; }),
              6);  // the grey chevron
}

TEST_F(Principal, salirconfirmadoyrechazado) {
    // The same question must come up whichever way the learner leaves, so each way is tried with
    // both answers.
    const std::pair<const char*, std::function<void()>> maneras[] = {
        {"Salir", [] { Form1->Salir1->trigger(); }},
        {"SpeedButton4", [] { Form1->SpeedButton[4]->click(); }},
        {"close box", [] { Form1->close(); }},
    };
    for (const auto& [como, salir] : maneras) {
        // No comes first: the window has to survive it for the Yes of the same round, and for the
        // ways that follow.
        const Cuadro no = responder(QStringLiteral("No"), salir);
        EXPECT_EQ(no.titulo, QStringLiteral("Confirmación de cierre")) << como;
        EXPECT_EQ(no.texto, QStringLiteral("¿Seguro que deseas cerrar el programa?")) << como;
        EXPECT_EQ(no.botones, (QStringList{QStringLiteral("Sí"), QStringLiteral("No")})) << como;
        EXPECT_TRUE(Form1->isVisible()) << como;

        // Yes ends the event loop with status 0.
        QTimer::singleShot(0, [&] { responder(QStringLiteral("Sí"), salir); });
        // The timer set just above fires only once this loop is running, so the answer is given
        // from inside the loop it has to end. It holds salir by reference, which works because the
        // loop returns before this round is over.
        EXPECT_EQ(ejecutarbucle(), 0) << como;
    }
}

TEST_F(Principal, vistasconsuscasillasycierres) {
    // Each menu item with the window it shows and hides. All three start out shown and checked, so
    // the first trigger hides.
    const std::pair<QAction*, QWidget*> vistas[] = {
        {Form1->verteclado, Form3},
        {Form1->verestadisticas, Form5},
        {Form1->verdedos, Form4},
    };
    for (const auto& [item, ventana] : vistas) {
        const std::string nombre = item->text().toStdString();
        item->trigger();
        EXPECT_FALSE(ventana->isVisible()) << nombre;
        EXPECT_FALSE(item->isChecked()) << nombre;
        item->trigger();
        EXPECT_TRUE(ventana->isVisible()) << nombre;
        EXPECT_TRUE(item->isChecked()) << nombre;
        ventana->close();  // its close box hides it and clears the item
        EXPECT_FALSE(ventana->isVisible()) << nombre;
        EXPECT_FALSE(item->isChecked()) << nombre;
        // A single trigger has to bring the window back. Had the close box left the item checked,
        // this trigger would clear it instead and the window would stay hidden.
        item->trigger();
        EXPECT_TRUE(ventana->isVisible()) << nombre;
        EXPECT_TRUE(item->isChecked()) << nombre;
    }
}

}  // namespace
