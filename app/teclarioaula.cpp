// teclario-aula: the lab's administrator and teachers keep the classroom server's accounts from a
// terminal (aula/ordenaula.h). No window, no Qt.
#include <pwd.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "aula/clavegenerada.h"
#include "aula/ordenaula.h"

namespace {

// Typed at the terminal without showing it, or the first line of the input when it is not one.
std::string leerclave(const std::string& rol) {
    std::string clave;
    termios antes{};
    const bool terminal = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &antes) == 0;
    if (terminal) {
        std::cerr << "Contraseña de «" << rol << "» en el servidor del aula: " << std::flush;
        termios oculto = antes;
        oculto.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &oculto);
    }
    std::getline(std::cin, clave);
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &antes);
        std::cerr << "\n";
    }
    if (!clave.empty() && clave.back() == '\r') clave.pop_back();
    return clave;
}

std::string usuariosistema() {
    const passwd* pw = ::getpwuid(::geteuid());
    return pw ? pw->pw_name : "";
}

// The report's weeks start at midnight on Monday where the teacher is.
std::int64_t desfase(std::time_t instante) {
    std::tm local{};
    return ::localtime_r(&instante, &local) ? local.tm_gmtoff : 0;
}

}  // namespace

int main(int argc, char** argv) {
    AzarSeguro azar;
    const std::time_t ahora = std::time(nullptr);
    EntornoAula entorno{
        .configuracion =
            [] {
                const auto config = leerconfiguracionaula(std::getenv("TECLARIO_AULA"));
                if (!config)
                    throw ErrorConfiguracion("no hay servidor del aula configurado (" +
                                             std::string(rutaaulasistema) + " o TECLARIO_AULA)");
                return *config;
            },
        .clave = leerclave,
        .usuario = usuariosistema(),
        .ahora = std::int64_t(ahora),
        .desfase = desfase(ahora),
        .salida = std::cout,
        .errores = std::cerr,
        .azar = azar,
    };
    return ordenaula(std::vector<std::string>(argv + 1, argv + argc), entorno);
}
