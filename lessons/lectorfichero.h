#pragma once

#include <string>

// Reads a plain text file as an exercise text (Windows-1252 bytes taken as they are).
// Carriage returns are dropped and byte 26 ends the file. Each line, ended by a line feed that
// is not kept, is followed by one space. Reading stops after the line that takes the text past
// 10,000 characters; a line longer than 499 characters is cut there and ends reading. A file
// that cannot be read, or one that holds a NUL byte (not a text file), gives an empty text.
std::string leerfichero(const std::string& ruta);
