#include <gtest/gtest.h>

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>

#include "app/ventanas/reproductorqt.h"

int main(int argc, char** argv) {
    // Test discovery runs this binary at build time, where no display may exist.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Teclario"));
    QApplication::setQuitOnLastWindowClosed(false);
    QTranslator traduccion;
    if (traduccion.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduccion);
    testing::InitGoogleTest(&argc, argv);
    terminarproceso(RUN_ALL_TESTS());
}
