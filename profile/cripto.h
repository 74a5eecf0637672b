#pragma once

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

// The few OpenSSL calls the passwords need, from libcrypto loaded when a password is first hashed or
// checked: linked into the program, its loading and relocation cost every start a good part of a
// megabyte and a half of memory for a login window that hashes nothing until the learner signs in.
// Each is typed as OpenSSL's headers declare it.
struct Cripto {
    decltype(&PKCS5_PBKDF2_HMAC) pbkdf2hmac;
    decltype(&EVP_sha256) sha256;
    decltype(&RAND_bytes) bytesazar;
    decltype(&CRYPTO_memcmp) comparar;  // in constant time
};

// Throws std::runtime_error, with the message the window shows naming what is missing, when
// libcrypto cannot be loaded.
const Cripto& cripto();
