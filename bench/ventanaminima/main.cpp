// The yardsticks for start-up and memory: a plain Qt Widgets window with the login window's title
// and size; with "texto", the same window showing one line of text (Qt's hello world: the first
// text drawn is what loads fontconfig, FreeType and HarfBuzz); with "seis", empty windows where
// the program's six stand at start-up (the main strip, the exercise window, the keyboard, the
// fingers and the statistics, the login window last), so that what showing six windows costs is
// told apart from what the program adds to them. "seis texto" is both: the bare skeleton of the
// program's start-up screen.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    const auto pedido = [&](const char* modo) {
        return std::any_of(argv + 1, argv + argc, [&](const char* a) { return std::strcmp(a, modo) == 0; });
    };
    std::vector<std::unique_ptr<QWidget>> ventanas;
    if (pedido("seis")) {
        const int ancho = QApplication::primaryScreen()->geometry().width();
        const struct {
            const char* titulo;
            QRect lugar;
        } seis[] = {{"Orvalia Teclario", {0, 0, ancho, 80}},
                    {"Cuadro de Ejercicios", {0, 150, ancho - 256, 377}},
                    {"Teclado virtual", {247, 527, 411, 143}},
                    {"Posición de los dedos", {663, 527, 370, 143}},
                    {"Estadísticas", {ancho - 247, 150, 243, 300}}};
        for (const auto& v : seis) {
            ventanas.push_back(std::make_unique<QWidget>());
            ventanas.back()->setWindowTitle(QString::fromUtf8(v.titulo));
            ventanas.back()->setGeometry(v.lugar);
            ventanas.back()->show();
        }
    }
    QWidget ventana;
    ventana.setWindowTitle(QStringLiteral("Inicio de Sesión"));
    ventana.resize(423, 247);
    if (pedido("texto")) new QLabel(QStringLiteral("Inicio de Sesión"), &ventana);
    ventana.show();
    return QApplication::exec();
}
