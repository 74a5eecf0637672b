#pragma once

#include <string>
#include <vector>

// Common Spanish words written for the weak-key drill, in small letters (Windows-1252): every
// small letter, ñ, the accented vowels and ü appear in enough of them to be drilled.
const std::vector<std::string>& palabras();
