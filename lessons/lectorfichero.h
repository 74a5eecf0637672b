#pragma once

#include <string>

// Reads a plain text file as an exercise text, in Windows-1252. A UTF-8 or UTF-16 (little- or
// big-endian) byte-order mark gives the file's encoding; a file without one is UTF-8 when it reads as
// well-formed UTF-8, and Windows-1252 otherwise. A character that Windows-1252 cannot hold, or one
// of its five undefined bytes, is left out. The rules below count characters of the converted text.
// Carriage returns are dropped and character 26 ends the file. Each line, ended by a line feed that
// is not kept, is followed by one space. Reading stops after the line that takes the text past
// 10,000 characters; a line longer than 499 characters is cut there and ends reading. A file
// that cannot be read, or one that holds a NUL character (not a text file), gives an empty text.
std::string leerfichero(const std::string& ruta);
