/*
 * Turns the administrator's text of «name = value» lines into a checked ConfiguracionAula, or
 * throws ErrorConfiguracion at the first problem. leerconfiguracionaula picks the path, reads the
 * text up to a size limit and hands it to analizarconfiguracionaula, which goes line by line and
 * stores a value only once its validator has accepted it. No state outlives a call.
 */
#include "aula/configuracionaula.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace {

std::string_view recortar(std::string_view s) {
    const auto blanco = " \t\r";
    // A carriage return counts as blank, so a file with CRLF line ends parses like one with LF. An
    // all-blank view leaves here as empty, before the subtraction below could work on npos.
    const auto primero = s.find_first_not_of(blanco);
    if (primero == std::string_view::npos) return {};
    return s.substr(primero, s.find_last_not_of(blanco) - primero + 1);
}

[[noreturn]] void fallar(const std::string& ruta, int linea, const std::string& que) {
    throw ErrorConfiguracion(ruta + ":" + std::to_string(linea) + ": " + que);
}

bool escontrolo(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

// One host name or address. A path would be a local socket, where libpq uses no TLS at all; a
// comma would make a list of hosts; neither is a server to check a certificate against.
bool servidorvalido(std::string_view s) {
    if (s.empty() || s.front() == '/' || s.front() == '@') return false;
    for (unsigned char c : s)
        if (escontrolo(c) || c == ' ' || c == ',' || c == '\\' || c == '=' || c == '\'') return false;
    return true;
}

std::optional<std::uint16_t> puertovalido(std::string_view s) {
    // Five digits at most keep the sum within 99999, so it cannot overflow before the range check
    // below. Leading zeros are accepted: "00080" gives 80.
    if (s.empty() || s.size() > 5) return std::nullopt;
    unsigned valor = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        valor = valor * 10 + unsigned(c - '0');
    }
    if (valor == 0 || valor > 65535) return std::nullopt;
    return std::uint16_t(valor);
}

bool textovalido(std::string_view s) {
    if (s.empty()) return false;
    for (unsigned char c : s)
        if (escontrolo(c)) return false;
    return true;
}

std::string carpetade(const std::string& ruta) {
    // The folder without its final slash, except for the root: "/etc/aula.conf" gives "/etc",
    // "/aula.conf" gives "/" and a bare "aula.conf" gives ".".
    const auto barra = ruta.rfind('/');
    return barra == std::string::npos ? "." : ruta.substr(0, barra == 0 ? 1 : barra);
}

bool esclave(std::string_view nombre) {
    for (std::string_view prohibida : {"clave", "contraseña", "password", "passwd", "pass"})
        if (nombre == prohibida) return true;
    return false;
}

}  // namespace

ConfiguracionAula analizarconfiguracionaula(std::string_view texto, const std::string& ruta) {
    ConfiguracionAula config;
    // The line each name was seen on, 0 until then: this finds both repeated and missing names.
    int lineaservidor = 0, lineapuerto = 0, lineabase = 0, lineaca = 0;
    for (int numero = 1; !texto.empty(); ++numero) {
        const auto fin = texto.find('\n');
        const std::string_view linea = recortar(texto.substr(0, fin));
        texto = fin == std::string_view::npos ? std::string_view{} : texto.substr(fin + 1);
        if (linea.empty() || linea.front() == '#') continue;
        // Only the first «=» separates, so a value may hold more of them where its validator
        // allows it. A «#» after a value belongs to the value.
        const auto igual = linea.find('=');
        if (igual == std::string_view::npos) fallar(ruta, numero, "falta «=» (se espera «nombre = valor»)");
        const std::string nombre(recortar(linea.substr(0, igual)));
        const std::string_view valor = recortar(linea.substr(igual + 1));
        // Tested before the known names so that a password gets its own message; neither this
        // message nor the unknown-name one repeats the value.
        if (esclave(nombre))
            fallar(ruta, numero,
                   "este fichero no debe contener contraseñas: cada alumno escribe la suya al entrar");
        int* vista;
        if (nombre == "servidor") {
            if (!servidorvalido(valor))
                fallar(ruta, numero, "«servidor» debe ser un nombre de equipo o una dirección");
            config.servidor = valor;
            vista = &lineaservidor;
        } else if (nombre == "puerto") {
            const auto p = puertovalido(valor);
            if (!p) fallar(ruta, numero, "«puerto» debe ser un número de 1 a 65535");
            config.puerto = *p;
            vista = &lineapuerto;
        } else if (nombre == "base") {
            if (!textovalido(valor)) fallar(ruta, numero, "«base» debe nombrar la base de datos");
            config.base = valor;
            vista = &lineabase;
        } else if (nombre == "ca") {
            if (!textovalido(valor))
                fallar(ruta, numero, "«ca» debe nombrar el certificado de la autoridad del aula");
            config.ca =
                valor.front() == '/' ? std::string(valor) : carpetade(ruta) + "/" + std::string(valor);
            vista = &lineaca;
        } else {
            fallar(ruta, numero,
                   "nombre desconocido «" + nombre + "» (se admiten servidor, puerto, base y ca)");
        }
        if (*vista) fallar(ruta, numero, "«" + nombre + "» aparece dos veces");
        *vista = numero;
    }
    // «puerto» is not required, since it has a default. The first missing name in this order is
    // the one reported.
    for (auto [linea, nombre] : {std::pair{lineaservidor, "servidor"}, {lineabase, "base"}, {lineaca, "ca"}})
        if (!linea) throw ErrorConfiguracion(ruta + ": falta «" + nombre + "»");
    return config;
}

std::optional<ConfiguracionAula> leerconfiguracionaula(const char* variable, std::string_view sistema) {
    const bool nombrada = variable && *variable;
    const std::string ruta = nombrada ? std::string(variable) : std::string(sistema);
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only an absent system file means no configuration; one that exists but cannot be opened,
        // say for its permissions, is an error.
        if (!nombrada && errno == ENOENT) return std::nullopt;
        throw ErrorConfiguracion(ruta + ": no se puede leer (" + std::strerror(errno) + ")");
    }
    std::string texto;
    char bloque[4096];
    ssize_t leidos;
    // A few lines; anything near this size is not the administrator's file.
    while ((leidos = ::read(fd, bloque, sizeof bloque)) > 0 && texto.size() < 65536)
        texto.append(bloque, leidos);
    // Kept at once because close may change errno.
    const int error = errno;
    ::close(fd);
    if (leidos < 0) throw ErrorConfiguracion(ruta + ": no se puede leer (" + std::strerror(error) + ")");
    if (texto.size() >= 65536)
        throw ErrorConfiguracion(ruta + ": demasiado grande para ser la configuración del aula");
    return analizarconfiguracionaula(texto, ruta);
}
