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
#include "sesion/sesion.h"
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

    // A lesson-like exercise put in place through a text file, so no sign-in is needed.
    void empezar(const std::string& texto) {
        sesion().cargarfichero(carpeta.escribir("ejercicio.txt", texto));
        ASSERT_TRUE(Form2->Memo1->isVisible());
    }

    CarpetaTemporal carpeta;
};
