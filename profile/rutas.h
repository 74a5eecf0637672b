#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Where each profile lives in the store: one key per user under the product key, one subkey per
// finished lesson.

inline constexpr std::string_view claveproducto = "SOFTWARE\\Lumetra\\Dactilo\\";

// A backslash would make the name address a deeper key (a name like "ana\leccion3" would reach
// another user's lesson), and every user must be exactly one key, so such names are refused when
// a profile is created and can never sign in. Empty names are no user either.
inline bool nombreusuariovalido(std::string_view nombre) {
    return !nombre.empty() && nombre.find('\\') == std::string_view::npos;
}

// Names are compared without regard to case, so the name as typed reaches the lower-cased key.
inline std::string rutausuario(std::string_view usuario) {
    return std::string(claveproducto) + std::string(usuario);
}

inline std::string rutaleccion(std::string_view usuario, std::int32_t n) {
    return rutausuario(usuario) + "\\leccion" + std::to_string(n);
}
