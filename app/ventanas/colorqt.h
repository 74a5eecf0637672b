#pragma once

#include <QColor>

#include "sesion/sessionstate.h"

// The core's colours (red in the low byte) to Qt's and back.

inline QColor colorqt(Color color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

inline Color desdecolorqt(const QColor& color) {
    return rgb(static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
               static_cast<std::uint8_t>(color.blue()));
}
