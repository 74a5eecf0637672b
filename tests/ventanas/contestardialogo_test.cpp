#include "ventanas/contestardialogo.h"

#include <gtest/gtest-spi.h>

#include "app/ventanas/cuadros.h"

namespace {

// A box without the asked-for button fails the test at once, naming the buttons it has, instead of
// staying open until ctest's time limit.
TEST(ContestarDialogo, unbotonquenoestafallanombrandolosquehay) {
    EXPECT_NONFATAL_FAILURE(responder(QStringLiteral("Quizás"), [] { confirmarcierre(); }),
                            "its buttons: Sí, No");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ContestarDialogo, undialogoquenovienefalla) {
    EXPECT_NONFATAL_FAILURE(contestardialogo<QMessageBox>([](QMessageBox&) {}, [] {}), "no dialog came up");
}

}  // namespace
