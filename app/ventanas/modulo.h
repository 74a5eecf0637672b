#pragma once

#include <QFunctionPointer>

// The entry point `simbolo` of one of the program's modules (teclario_sonido, teclario_red,
// teclario_graficas), looked for in the build tree, under lib/teclario beside the installed
// program, then beside the program; null when none has it. Modules hold the Qt libraries most
// sessions never need, so that start-up does not load them.
QFunctionPointer buscarenmodulo(const char* modulo, const char* simbolo);
