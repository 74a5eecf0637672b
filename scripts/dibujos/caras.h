#pragma once

// The drawn face of each key inside its table rectangle. The table's neighbouring rectangles
// lie 0 to 3 pixels apart; insetting each face by its share of a fixed gap makes every gap
// between two faces look the same, while the rectangle still frames the key: each face stays
// at least one pixel inside it and keeps its centre within a pixel of the rectangle's.

#include <vector>

#include "lessons/tablateclas.h"

struct Cara {
    double left, top, right, bottom;
};

// The faces of the keys, in the same order.
std::vector<Cara> caras(const std::vector<Rectangulo>& teclas);
