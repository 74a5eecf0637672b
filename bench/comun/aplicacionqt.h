#pragma once

#include <stdlib.h>

#include <QApplication>

#include "app/ventanas/aplicacion.h"

// The benchmark's Qt application, set up as the program's, on the offscreen platform unless another
// is asked for. Left to
// the end of the process: destroyed among the exit handlers, it would crash in Qt's own teardown,
// whose globals go first.
inline QApplication& aplicacionqt() {
    static int argc = 1;
    static char nombre[] = "bench";
    static char* argv[] = {nombre, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication* app = [] {
        auto* nueva = new QApplication(argc, argv);
        prepararaplicacion();
        return nueva;
    }();
    return *app;
}
