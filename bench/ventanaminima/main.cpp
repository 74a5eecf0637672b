// The yardstick for start-up and memory: a plain Qt Widgets window with the login window's title.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    QWidget ventana;
    ventana.setWindowTitle(QStringLiteral("Inicio de Sesión"));
    ventana.resize(423, 247);
    ventana.show();
    return QApplication::exec();
}
