#pragma once

#include <optional>
#include <string>
#include <string_view>

// Texts in the core are std::string holding Windows-1252 bytes. These convert them at the
// edges: UTF-8 source literals on the way in, UTF-16 for the window layer on the way out.

// Windows-1252 bytes to UTF-16 (what QString holds). The five bytes that Windows-1252 leaves
// undefined (81, 8D, 8F, 90, 9D) map to the C1 controls of the same value, as Windows does.
std::u16string utf16desde1252(std::string_view texto);

// A typed character outside Windows-1252 is judged as this byte: it is undefined in Windows-1252,
// so no text holds it and the keystroke counts as an error.
constexpr char teclaajena = '\x81';

// UTF-16 to Windows-1252. A character outside Windows-1252 becomes `fuera1252`.
std::string a1252desdeutf16(std::u16string_view texto, char fuera1252 = '?');

// UTF-16 to Windows-1252 when every character has a byte there; nothing otherwise. For texts that
// must not change on the way, such as a name or a password.
std::optional<std::string> exacto1252(std::u16string_view texto);

// UTF-8 to Windows-1252, for texts written in the UTF-8 source files; same rule as above.
std::string a1252(std::string_view utf8, char fuera1252 = '?');

// Windows-1252 to UTF-8, for messages of the core that leave the program as text.
std::string utf8desde1252(std::string_view texto);

// One UTF-16 code unit to its Windows-1252 byte, or `fuera1252` when it has none.
char caracter1252(char16_t unidad, char fuera1252 = '?');

// Lower case by the Windows-1252 mapping: ASCII A-Z and the accented capitals
// (À-Þ except ×, and Š Œ Ž Ÿ). Every other byte stays as it is.
char minuscula1252(char c);
std::string minusculas1252(std::string_view texto);
