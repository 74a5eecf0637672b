#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/ventanas/formularios.h"
#include "app/ventanas/memoejercicio.h"
#include "app/ventanas/panel.h"
#include "comun/carpetatemporal.h"
#include "ventanas/contestardialogo.h"

// Waits until `condicion` holds, processing events, and fails the test if it never does. (QtTest's
// QTRY_ macros report to QtTest, not to GoogleTest, so a failure there would go unseen.)
#define ESPERAR_QUE(condicion) \
    EXPECT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(condicion); }, 10000)) << #condicion

inline void PrintTo(const QString& texto, std::ostream* salida) {
    *salida << '"' << texto.toStdString() << '"';
}

// Every window of the program on the offscreen platform, with a fresh profile folder; they are
// destroyed after each test.
class EntornoVentanas : public testing::Test {
  protected:
    void SetUp() override {
        setenv("XDG_DATA_HOME", carpeta.ruta().c_str(), 1);
        crearformularios();
        QApplication::processEvents();
    }
    void TearDown() override { destruirformularios(); }

    // Answers the next message box with the button whose text is `boton` and gives the texts it
    // showed: its title, its text and the texts of its buttons, in that order.
    struct Cuadro {
        QString titulo, texto;
        QStringList botones;
    };
    Cuadro responder(const QString& boton, const std::function<void()>& accion) {
        Cuadro visto;
        contestardialogo<QMessageBox>(
            [&](QMessageBox& caja) {
                visto.titulo = caja.windowTitle();
                visto.texto = caja.text();
                QAbstractButton* elegido = nullptr;
                for (QAbstractButton* b : caja.buttons()) {
                    visto.botones << b->text().remove(QLatin1Char('&'));
                    if (visto.botones.last() == boton) elegido = b;
                }
                if (elegido) elegido->click();
            },
            accion);
        return visto;
    }

    // A lesson-like exercise put in place through a text file, so no sign-in is needed.
    void empezar(const std::string& texto) {
        Form2->cargarfichero(carpeta.escribir("ejercicio.txt", texto));
        ASSERT_TRUE(Form2->Memo1->isVisible());
    }

    CarpetaTemporal carpeta;
};
