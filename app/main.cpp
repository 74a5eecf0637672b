#include <sys/socket.h>
#include <unistd.h>
#include <QApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string_view>

#include "app/ventanas/aplicacion.h"
#include "app/ventanas/aulamodulo.h"
#include "app/ventanas/cuadros.h"
#include "app/ventanas/formularios.h"
#include "sesion/sesion.h"

namespace {

int senales[2] = {-1, -1};

void alrecibirsenal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t escrito = ::write(senales[0], &byte, 1);
}

// SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, Ctrl+C in a terminal) end the program at once:
// nobody is there to answer the exit question, and nothing waits to be saved.
void terminarconlassenales(QApplication& aplicacion) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, senales) != 0) return;
    auto* aviso = new QSocketNotifier(senales[1], QSocketNotifier::Read, &aplicacion);
    QObject::connect(aviso, &QSocketNotifier::activated, &aplicacion, [] {
        char byte;
        [[maybe_unused]] const ssize_t leido = ::read(senales[1], &byte, 1);
        if (Form1) sesion().terminarprograma();
    });
    struct sigaction accion {};
    accion.sa_handler = alrecibirsenal;
    sigemptyset(&accion.sa_mask);
    accion.sa_flags = SA_RESTART;
    for (int senal : {SIGTERM, SIGHUP, SIGINT}) sigaction(senal, &accion, nullptr);
}

// `--crear-esquema ROLE`: no window, only the lab server's schema (see aula/crearesquema.h).
int ordencrearesquema(int argc, char** argv) {
    const QCoreApplication nucleo(argc, argv);  // where the program is, to find the classroom module
    const char* rol = argc >= 3 ? argv[2] : nullptr;
    try {
        const auto config = leerconfiguracionaula(std::getenv("TECLARIO_AULA"));
        if (!config) {
            std::cerr << "No hay servidor del aula configurado (" << rutaaulasistema
                      << " o TECLARIO_AULA).\n";
            return 1;
        }
        return crearesquemaaula(*config, rol, std::cin, std::cout, std::cerr);
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string_view(argv[1]) == "--crear-esquema") return ordencrearesquema(argc, argv);
    // A teacher's run is asked for on purpose: the login window of a learner's run never signs in
    // anybody but a learner, whatever name is typed in it.
    const Papel papel =
        argc >= 2 && std::string_view(argv[1]) == "--profesor" ? Papel::profesor : Papel::alumno;
    // The windows stand at exact places, which only X11 lets a program do: on Wayland, XWayland.
    if (!std::getenv("QT_QPA_PLATFORM") && std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "xcb", 1);
    // Every key repaints small parts of up to four windows. Put through shared memory, each repaint
    // waits for the X server to be done with the segment: a round trip and a wake-up of Qt's event
    // thread that cost more than sending those few pixels over the socket.
    setenv("QT_XCB_NO_MITSHM", "1", 0);
    QApplication aplicacion(argc, argv);
    prepararaplicacion();

    terminarconlassenales(aplicacion);
    int estado = 1;
    try {
        crearformularios(papel);
        estado = QApplication::exec();
    } catch (const std::exception& error) {
        avisar(QString::fromLocal8Bit(error.what()));
    }
    destruirformularios();
    terminarproceso(estado);
}
