#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "app/ventanas/aplicacion.h"

int main(int argc, char** argv) {
    // Test discovery runs this binary at build time, where no display may exist.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication aplicacion(argc, argv);
    prepararaplicacion();
    testing::InitGoogleTest(&argc, argv);
    terminarproceso(RUN_ALL_TESTS());
}
