#include "lessons/lectorfichero.h"

#include <exception>
#include <fstream>

namespace {

constexpr std::size_t maximolinea = 499;
constexpr std::size_t bastante = 10000;
constexpr int findefichero = 26;  // Ctrl-Z

enum class FinLinea { saltodelinea, finfichero, demasiadolarga };

FinLinea leerlinea(std::streambuf& fichero, std::string& linea) {
    linea.clear();
    for (;;) {
        const int c = fichero.sbumpc();
        if (c == std::char_traits<char>::eof() || c == findefichero) return FinLinea::finfichero;
        if (c == '\r') continue;
        if (c == '\n') return FinLinea::saltodelinea;
        if (linea.size() == maximolinea) return FinLinea::demasiadolarga;
        linea += static_cast<char>(c);
    }
}

}  // namespace

std::string leerfichero(const std::string& ruta) {
    std::ifstream fichero(ruta, std::ios::binary);
    if (!fichero) return {};

    std::string texto;
    std::string linea;
    try {
        for (;;) {
            const FinLinea fin = leerlinea(*fichero.rdbuf(), linea);
            if (fin == FinLinea::finfichero && linea.empty()) break;  // the end adds no line of its own
            texto += linea;
            texto += ' ';
            if (fin != FinLinea::saltodelinea || texto.size() > bastante) break;
        }
    } catch (const std::exception&) {
        return {};  // a read that fails (a directory, a device error) leaves nothing trustworthy
    }
    if (texto.find('\0') != std::string::npos) return {};
    return texto;
}
