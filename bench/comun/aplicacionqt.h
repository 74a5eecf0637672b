#pragma once

#include <stdlib.h>

#include <QApplication>

// The benchmark's Qt application, on the offscreen platform unless another is asked for. Left to
// the end of the process: destroyed among the exit handlers, it would crash in Qt's own teardown,
// whose globals go first.
inline QApplication& aplicacionqt() {
    static int argc = 1;
    static char nombre[] = "bench";
    static char* argv[] = {nombre, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}
