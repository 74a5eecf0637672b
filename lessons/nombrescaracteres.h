#pragma once

#include <string>

// A character of an exercise text in words, as a screen reader or the dictation says it in Spanish:
// "eñe", "a con tilde", "be mayúscula", "espacio", "coma". Windows-1252 in and out; a character
// without a name of its own is said as itself.
std::string nombrecaracter(char caracter);
