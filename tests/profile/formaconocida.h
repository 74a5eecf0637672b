#pragma once

#include <string>

// A hashed password whose key is known: PBKDF2-HMAC-SHA256 of "contraseña" (Windows-1252) with the
// salt 00 01 ... 0F and 3 iterations, stored with the given count.
inline std::string formaconocida(const std::string& cuenta = "3") {
    return "pbkdf2-sha256$" + cuenta + "$000102030405060708090a0b0c0d0e0f$" +
           "ef1b529bd5cddc253c39310f0ad922cf14e9b112b8601ab76a874ca0cb8eb7ee";
}
