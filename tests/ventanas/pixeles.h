#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>

// What the learner sees of a widget: its grabbed pixels, and how many of a region pass a test.
inline QImage vista(QWidget& widget) {
    return widget.grab().toImage();
}

inline int cuantos(const QImage& imagen, QRect region, const std::function<bool(QColor)>& cumple) {
    int n = 0;
    region = region.intersected(imagen.rect());
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (cumple(imagen.pixelColor(x, y))) ++n;
    return n;
}

inline bool oscuro(QColor c) {
    return c.lightness() < 80;
}

inline bool azulado(QColor c) {
    return c.blue() > c.red() + 60 && c.blue() > c.green() + 20;
}
