#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "texto/texto1252.h"

// The window boundary: the core's Windows-1252 texts to Qt's UTF-16 and back.

inline QString aqt(std::string_view texto) {
    return QString::fromStdU16String(utf16desde1252(texto));
}

inline std::string desdeqt(const QString& texto, char fuera1252 = '?') {
    return a1252desdeutf16(texto.toStdU16String(), fuera1252);
}
