/*
 * Writes a real number with a decimal comma by rounding it once to 15 significant digits and then
 * placing the comma by the decimal exponent. NaN, the infinities and zero return first, so the
 * digit code receives a positive finite value and the sign goes back in front. textocifra cuts
 * that same text.
 */
#include "results/cifras.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr char separador = ',';

// Digits with the trailing zeros dropped, and the decimal exponent of the first digit.
struct Digitos {
    std::string cifras;
    int exponente;
};

Digitos quincecifras(double valorabsoluto) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.14e", valorabsoluto);  // d.dddddddddddddde±XX
    std::string cifras;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
        if (*p != '.') cifras += *p;
    const int exponente = std::atoi(p + 1);
    while (cifras.size() > 1 && cifras.back() == '0') cifras.pop_back();
    return {cifras, exponente};
}

std::string conseparador(const std::string& entera, const std::string& decimales) {
    return decimales.empty() ? entera : entera + separador + decimales;
}

}  // namespace

std::string textoreal(double x) {
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
    if (x == 0.0) return "0";

    const std::string signo = x < 0 ? "-" : "";
    const auto [cifras, exponente] = quincecifras(std::fabs(x));
    const int n = static_cast<int>(cifras.size());

    // The exponent is read after rounding, so 999999999999999.9 arrives as digit 1 with exponent
    // 15 and shows as "1E15".
    if (exponente < -5 || exponente >= 15) {
        const std::string mantisa = conseparador(cifras.substr(0, 1), cifras.substr(1));
        return signo + mantisa + "E" + std::to_string(exponente);
    }
    // 0.00123 has digits 123 and exponent -3: two zeros follow the comma, giving "0,00123".
    if (exponente < 0) return signo + "0" + separador + std::string(-exponente - 1, '0') + cifras;
    // 1200 has digits 12 and exponent 3, so the two dropped zeros return.
    if (n <= exponente + 1) return signo + cifras + std::string(exponente + 1 - n, '0');
    return signo + conseparador(cifras.substr(0, exponente + 1), cifras.substr(exponente + 1));
}

std::string textocifra(double x) {
    return textoreal(x).substr(0, 4);
}
