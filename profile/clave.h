#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The stored form of a password ("clave"). Passwords are compared without regard to case: callers
// pass them already lower-cased with the Windows-1252 mapping.
//
// Hashed form: pbkdf2-sha256$<iterations>$<32 hex digits of salt>$<64 hex digits of key>, the key
// being PBKDF2-HMAC-SHA256 of the password's bytes. Any stored text without the marker is the plain
// form that earlier versions wrote: the lower-cased password itself.

constexpr int iteracionesclave = 100000;

// Ten times the count this system writes. A stored count above it is a damaged value, refused at
// once: ten million would hold every sign-in for seconds, and the largest one for half an hour.
constexpr std::uint64_t maximoiteraciones = 1000000;

// A new hashed form with a fresh random salt. Throws std::runtime_error, with the message the
// window shows, when no secure random bytes can be had.
std::string cifrarclave(std::string_view minusculas);

bool esformacifrada(std::string_view guardada);

enum class Cotejo { coincide, distinta, danada };

// Whether the password matches the stored form, compared in constant time. A hashed form that
// cannot be parsed matches nothing, and so does an empty stored text; one whose count is above
// maximoiteraciones is damaged, and no key is derived from it.
Cotejo comprobarclave(std::string_view guardada, std::string_view minusculas);

// Whether a stored form that matched is to be replaced by today's hashed form: the plain form, and a
// hashed one with fewer iterations than iteracionesclave.
bool clavedesfasada(std::string_view guardada);
