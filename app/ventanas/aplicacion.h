#pragma once

// What the program and its window tests set on the application before the windows are made: the
// name, the quit rule, a steady caret, Qt's own texts in Spanish and the style.
void prepararaplicacion();
