#include <gtest/gtest.h>
#include <QGuiApplication>
#include <cstdlib>

#include "resources/superposiciones.h"

int main(int argc, char** argv) {
    // Test discovery runs this binary at build time, where no display may exist.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication aplicacion(argc, argv);
    if (const char* carpeta = std::getenv("TECLARIO_SUPERPOSICIONES"))
        return escribirsuperposiciones(carpeta) ? 0 : 1;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
