#pragma once

#include <QAction>
#include <array>

#include "results/marcaslecciones.h"

// The marks of the "Lecciones" menu's lesson items: a tick beside each passed lesson, and the
// lesson to go on with in bold, "(continúa aquí)" after its name. Items without a mark read as
// plain "Lección n".
void marcarlecciones(const std::array<QAction*, numlecciones>& items, const MarcasLecciones& marcas);
