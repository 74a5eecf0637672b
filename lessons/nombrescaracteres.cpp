/*
 * Builds the Spanish name of one Windows-1252 character. nombrecaracter lowers the character,
 * nombreminuscula looks that form up in the letter names or the list of marked letters and signs,
 * and the word for upper case is added when lowering changed anything. The tables therefore need
 * no upper-case entries.
 */
#include "lessons/nombrescaracteres.h"

#include <cstdint>

#include "texto/texto1252.h"

namespace {

// The letters' names, a to z.
constexpr const char* letras[] = {
    "a",   "be", "ce", "de", "e",    "efe", "ge", "hache", "i",   "jota",      "ka",    "ele", "eme",
    "ene", "o",  "pe", "cu", "erre", "ese", "te", "u",     "uve", "uve doble", "equis", "ye",  "zeta",
};

struct Nombre {
    const char* caracter;  // UTF-8, one character
    const char* nombre;
};

// Lower-case letters with a mark, and the signs.
constexpr Nombre otros[] = {
    {"ñ", "eñe"},
    {"á", "a con tilde"},
    {"é", "e con tilde"},
    {"í", "i con tilde"},
    {"ó", "o con tilde"},
    {"ú", "u con tilde"},
    {"ü", "u con diéresis"},
    {"ç", "ce cedilla"},
    {"à", "a con acento grave"},
    {"è", "e con acento grave"},
    {"ò", "o con acento grave"},
    {" ", "espacio"},
    {",", "coma"},
    {".", "punto"},
    {";", "punto y coma"},
    {":", "dos puntos"},
    {"-", "guion"},
    {"_", "guion bajo"},
    {"¿", "abrir interrogación"},
    {"?", "cerrar interrogación"},
    {"¡", "abrir exclamación"},
    {"!", "cerrar exclamación"},
    {"\"", "comillas"},
    {"'", "apóstrofo"},
    {"(", "abrir paréntesis"},
    {")", "cerrar paréntesis"},
    {"/", "barra"},
    {"+", "más"},
    {"*", "asterisco"},
    {"=", "igual"},
    {"%", "por ciento"},
    {"&", "et"},
    {"$", "dólar"},
    {"@", "arroba"},
    {"#", "almohadilla"},
    {"€", "euro"},
    {"º", "ordinal masculino"},
    {"ª", "ordinal femenino"},
    {"·", "punto medio"},
    {"«", "abrir comillas"},
    {"»", "cerrar comillas"},
    {"\r", "intro"},
};

// The lower-case letter of an upper-case one in Windows-1252: A-Z, and À-Þ but for the multiplication sign.
char minuscula(char c) {
    // Compared as unsigned, since a plain char may be negative from 0x80 up. Both ranges lie 32
    // below their lower-case forms: À is 0xC0 and à is 0xE0.
    const auto b = static_cast<std::uint8_t>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) return static_cast<char>(b + 32);
    return c;
}

std::string nombreminuscula(char c) {
    if (c >= 'a' && c <= 'z') return letras[c - 'a'];
    // The table is in UTF-8, so each entry is converted before it is compared with the
    // Windows-1252 character.
    for (const Nombre& n : otros)
        if (a1252(n.caracter) == std::string(1, c)) return a1252(n.nombre);
    return std::string(1, c);
}

}  // namespace

std::string nombrecaracter(char caracter) {
    const char baja = minuscula(caracter);
    std::string nombre = nombreminuscula(baja);
    // Signs and lower-case letters come back unchanged from minuscula and need no more words.
    if (baja == caracter) return nombre;
    // "a mayúscula con tilde": the mark stays last.
    const std::string::size_type con = nombre.find(" con ");
    // Á is looked up as "a con tilde", where " con " is found at 1, giving "a mayúscula con
    // tilde". Ñ has no such part, so the word goes at the end: "eñe mayúscula".
    const std::string mayuscula = a1252(" mayúscula");
    if (con == std::string::npos) return nombre + mayuscula;
    return nombre.insert(con, mayuscula);
}
