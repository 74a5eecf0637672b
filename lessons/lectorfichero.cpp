#include "lessons/lectorfichero.h"

#include <exception>
#include <fstream>
#include <optional>

#include "texto/texto1252.h"

namespace {

constexpr std::size_t maximolinea = 499;
constexpr std::size_t bastante = 10000;
constexpr int findefichero = 26;  // Ctrl-Z
constexpr int fin = std::char_traits<char>::eof();

// The five bytes that Windows-1252 leaves undefined. A typed character outside Windows-1252 is
// judged as one of them, so a text that held one would count that keystroke as a hit.
bool indefinido1252(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

// The file's bytes, kept as they are read so that reading can start over in another encoding.
class Bytes {
  public:
    explicit Bytes(std::streambuf& fichero) : fichero_(fichero) {}

    int siguiente() {
        if (posicion_ < leidos_.size()) return static_cast<unsigned char>(leidos_[posicion_++]);
        const int b = fichero_.sbumpc();
        if (b == fin) return fin;
        leidos_ += static_cast<char>(b);
        ++posicion_;
        return b;
    }
    void empezaren(std::size_t posicion) { posicion_ = posicion; }

  private:
    std::streambuf& fichero_;
    std::string leidos_;
    std::size_t posicion_ = 0;
};

enum class Codificacion { windows1252, utf8, utf16le, utf16be };

// Turns the bytes into Windows-1252 characters. A character that Windows-1252 cannot hold, and any
// of its undefined bytes, is left out; so is malformed UTF-8, which is also remembered, so that a
// file without a mark can be read again as Windows-1252.
class Decodificador {
  public:
    Decodificador(Bytes& bytes, Codificacion codificacion) : bytes_(bytes), codificacion_(codificacion) {}

    // The next character, or `fin`.
    int caracter() {
        for (;;) {
            const int c = codificacion_ == Codificacion::windows1252 ? bytes_.siguiente() : byte1252(punto());
            if (c == fin || !indefinido1252(char(c))) return c;
        }
    }
    bool malformado() const { return malformado_; }

  private:
    static constexpr int ajeno = 0xFFFD;  // stands for what is not a character of Windows-1252

    static int byte1252(int punto) {
        if (punto == fin) return fin;
        return static_cast<unsigned char>(punto <= 0xFFFF ? caracter1252(char16_t(punto), teclaajena)
                                                          : teclaajena);
    }

    int punto() {
        if (codificacion_ == Codificacion::utf8) return puntoutf8();
        const int primero = bytes_.siguiente(), segundo = bytes_.siguiente();
        if (segundo == fin) return fin;  // an odd last byte is no character
        // Each half of a surrogate pair lies outside Windows-1252, so each is left out on its own.
        return codificacion_ == Codificacion::utf16le ? segundo << 8 | primero : primero << 8 | segundo;
    }

    int puntoutf8() {
        const int b = bytes_.siguiente();
        if (b == fin || b < 0x80) return b;
        const int largo = b >= 0xC2 && b <= 0xDF   ? 2
                          : b >= 0xE0 && b <= 0xEF ? 3
                          : b >= 0xF0 && b <= 0xF4 ? 4
                                                   : 0;
        if (largo == 0) return malformar();
        int punto = b & (0x7F >> largo);
        for (int k = 1; k < largo; ++k) {
            const int siguiente = bytes_.siguiente();
            if (siguiente == fin || (siguiente & 0xC0) != 0x80) return malformar();
            punto = punto << 6 | (siguiente & 0x3F);
        }
        const int minimo = largo == 2 ? 0x80 : largo == 3 ? 0x800 : 0x10000;  // shorter forms are overlong
        if (punto < minimo || punto > 0x10FFFF || (punto >= 0xD800 && punto <= 0xDFFF)) return malformar();
        return punto;
    }

    int malformar() {
        malformado_ = true;
        return ajeno;
    }

    Bytes& bytes_;
    Codificacion codificacion_;
    bool malformado_ = false;
};

// A byte-order mark gives the encoding, and reading starts after it.
std::optional<Codificacion> leermarca(Bytes& bytes) {
    const int b0 = bytes.siguiente(), b1 = bytes.siguiente(), b2 = bytes.siguiente();
    if (b0 == 0xEF && b1 == 0xBB && b2 == 0xBF) return Codificacion::utf8;
    bytes.empezaren(2);
    if (b0 == 0xFF && b1 == 0xFE) return Codificacion::utf16le;
    if (b0 == 0xFE && b1 == 0xFF) return Codificacion::utf16be;
    bytes.empezaren(0);
    return std::nullopt;
}

enum class FinLinea { saltodelinea, finfichero, demasiadolarga };

FinLinea leerlinea(Decodificador& fichero, std::string& linea) {
    linea.clear();
    for (;;) {
        const int c = fichero.caracter();
        if (c == fin || c == findefichero) return FinLinea::finfichero;
        if (c == '\r') continue;
        if (c == '\n') return FinLinea::saltodelinea;
        if (linea.size() == maximolinea) return FinLinea::demasiadolarga;
        linea += static_cast<char>(c);
    }
}

std::string leertexto(Decodificador& fichero) {
    std::string texto;
    std::string linea;
    for (;;) {
        const FinLinea fin = leerlinea(fichero, linea);
        if (fin == FinLinea::finfichero && linea.empty()) break;  // the end adds no line of its own
        texto += linea;
        texto += ' ';
        if (fin != FinLinea::saltodelinea || texto.size() > bastante) break;
    }
    return texto;
}

std::string leeren(Bytes& bytes, Codificacion codificacion) {
    Decodificador decodificador(bytes, codificacion);
    return leertexto(decodificador);
}

// Without a mark, a text that reads as well-formed UTF-8 is UTF-8 (one without any multi-byte
// sequence reads the same either way); anything else is Windows-1252.
std::string leercodificado(Bytes& bytes) {
    if (const auto marca = leermarca(bytes)) return leeren(bytes, *marca);
    Decodificador utf8(bytes, Codificacion::utf8);
    std::string texto = leertexto(utf8);
    if (!utf8.malformado()) return texto;
    bytes.empezaren(0);
    return leeren(bytes, Codificacion::windows1252);
}

}  // namespace

std::string leerfichero(const std::string& ruta) {
    std::ifstream fichero(ruta, std::ios::binary);
    if (!fichero) return {};

    std::string texto;
    try {
        Bytes bytes(*fichero.rdbuf());
        texto = leercodificado(bytes);
    } catch (const std::exception&) {
        return {};  // a read that fails (a directory, a device error) leaves nothing trustworthy
    }
    if (texto.find('\0') != std::string::npos) return {};
    return texto;
}
