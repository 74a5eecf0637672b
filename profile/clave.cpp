/*
 * Turns a password into a salted text that carries its own iteration count, and checks passwords
 * against such texts or plain ones. cifrarclave and comprobarclave both go through derivar, so
 * equal password, salt and count give equal key bytes, and a text written with another count can
 * still be checked. analizar takes apart what cifrarclave puts together, for comprobarclave and
 * clavedesfasada alike.
 */
#include "profile/clave.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

#include "profile/cripto.h"
#include "texto/texto1252.h"

namespace {

constexpr std::string_view marca = "pbkdf2-sha256$";
constexpr std::size_t largosal = 16;
constexpr std::size_t largoderivada = 32;
constexpr char hexadecimal[] = "0123456789abcdef";

using Derivada = std::array<unsigned char, largoderivada>;

std::string nosepuedecifrar() {
    return a1252("No se ha podido cifrar la contraseña.");
}

Derivada derivar(std::string_view clave, const unsigned char* sal, std::size_t largo, int iteraciones) {
    Derivada derivada{};
    const Cripto& c = cripto();
    // Any result but 1 throws, so a key left at zeros is never stored or compared.
    if (c.pbkdf2hmac(clave.data(), int(clave.size()), sal, int(largo), iteraciones, c.sha256(),
                     int(derivada.size()), derivada.data()) != 1)
        throw std::runtime_error(nosepuedecifrar());
    return derivada;
}

std::string ahex(const unsigned char* bytes, std::size_t largo) {
    std::string texto;
    for (std::size_t i = 0; i < largo; ++i) {
        texto += hexadecimal[bytes[i] >> 4];
        texto += hexadecimal[bytes[i] & 0xF];
    }
    return texto;
}

// Upper-case digits give -1, as ahex writes only lower-case ones.
int valorhex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Exactly 2 x N lower-case hexadecimal digits.
template <std::size_t N>
std::optional<std::array<unsigned char, N>> desdehex(std::string_view texto) {
    if (texto.size() != 2 * N) return std::nullopt;
    std::array<unsigned char, N> bytes{};
    for (std::size_t i = 0; i < N; ++i) {
        const int alto = valorhex(texto[2 * i]), bajo = valorhex(texto[2 * i + 1]);
        if (alto < 0 || bajo < 0) return std::nullopt;
        // The high digit comes first, as in ahex: "af" gives 10 << 4 | 15 = 175.
        bytes[i] = static_cast<unsigned char>(alto << 4 | bajo);
    }
    return bytes;
}

struct FormaCifrada {
    std::uint64_t iteraciones;
    std::array<unsigned char, largosal> sal;
    Derivada derivada;
};

// The caller must have checked the marker with esformacifrada: substr throws on a text shorter
// than it.
std::optional<FormaCifrada> analizar(std::string_view guardada) {
    std::string_view resto = guardada.substr(marca.size());
    const auto dolar1 = resto.find('$');
    if (dolar1 == std::string_view::npos) return std::nullopt;
    const std::string_view cuenta = resto.substr(0, dolar1);
    std::uint64_t iteraciones = 0;
    const auto [fin, error] = std::from_chars(cuenta.data(), cuenta.data() + cuenta.size(), iteraciones);
    // Capping the count instead of refusing it lets comprobarclave answer danada rather than
    // distinta.
    if (error == std::errc::result_out_of_range)
        iteraciones = std::numeric_limits<std::uint64_t>::max();  // digits without end: far too many
    else if (error != std::errc())
        return std::nullopt;
    // The whole field must be digits: "12x" stops short of its end and is refused, as is a count
    // of 0.
    if (fin != cuenta.data() + cuenta.size() || iteraciones < 1) return std::nullopt;
    resto.remove_prefix(dolar1 + 1);
    const auto dolar2 = resto.find('$');
    if (dolar2 == std::string_view::npos) return std::nullopt;
    const auto sal = desdehex<largosal>(resto.substr(0, dolar2));
    // A further '$' would fall in this part and fail as a hexadecimal digit.
    const auto derivada = desdehex<largoderivada>(resto.substr(dolar2 + 1));
    if (!sal || !derivada) return std::nullopt;
    return FormaCifrada{iteraciones, *sal, *derivada};
}

}  // namespace

bool esformacifrada(std::string_view guardada) {
    return guardada.starts_with(marca);
}

std::string cifrarclave(std::string_view minusculas) {
    std::array<unsigned char, largosal> sal{};
    if (cripto().bytesazar(sal.data(), int(sal.size())) != 1) throw std::runtime_error(nosepuedecifrar());
    const Derivada derivada = derivar(minusculas, sal.data(), sal.size(), iteracionesclave);
    // With a count of 100000 the text has 14 + 6 + 1 + 32 + 1 + 64 = 118 characters.
    return std::string(marca) + std::to_string(iteracionesclave) + '$' + ahex(sal.data(), sal.size()) + '$' +
           ahex(derivada.data(), derivada.size());
}

Cotejo comprobarclave(std::string_view guardada, std::string_view minusculas) {
    if (guardada.empty()) return Cotejo::distinta;
    // Sizes are compared first because comparar reads guardada.size() bytes from both texts.
    if (!esformacifrada(guardada))
        return guardada.size() == minusculas.size() &&
                       cripto().comparar(guardada.data(), minusculas.data(), guardada.size()) == 0
                   ? Cotejo::coincide
                   : Cotejo::distinta;
    const auto forma = analizar(guardada);
    if (!forma) return Cotejo::distinta;
    // This must come before derivar: the count is 64 bits wide and is narrowed to int there.
    if (forma->iteraciones > maximoiteraciones) return Cotejo::danada;
    const Derivada derivada =
        derivar(minusculas, forma->sal.data(), forma->sal.size(), int(forma->iteraciones));
    return cripto().comparar(derivada.data(), forma->derivada.data(), derivada.size()) == 0
               ? Cotejo::coincide
               : Cotejo::distinta;
}

bool clavedesfasada(std::string_view guardada) {
    if (!esformacifrada(guardada)) return true;
    const auto forma = analizar(guardada);
    // A marked text that cannot be parsed gives false; a count of 50000 gives true, 100000 or more
    // false.
    return forma && forma->iteraciones < std::uint64_t(iteracionesclave);
}
