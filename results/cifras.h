#pragma once

#include <string>

// How the windows show real numbers. The interface is Spanish, so the decimal separator is a comma.

// General format: at most 15 significant digits, rounded to nearest; fixed notation for 0 and for
// 0.00001 <= |x| < 10^15 with trailing zeros dropped, scientific (mantissa, "E", exponent) otherwise.
std::string textoreal(double x);

// The first four characters of textoreal(x): cut, not rounded (6.6667 shows as "6,66").
std::string textocifra(double x);
