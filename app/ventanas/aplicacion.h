#pragma once

// What the program and its window tests set on the application before the windows are made: the
// name, the quit rule, a steady caret, Qt's own texts in Spanish and the style.
void prepararaplicacion();

// Ends the process with `estado` without running the destructors of static objects. Qt Multimedia's
// sample cache (Qt 6.4), destroyed at exit while a clip is still loading, waits for its loader
// thread while holding the lock that thread needs, and the process hangs on its way out. Whatever
// must be kept is written before this is called.
[[noreturn]] void terminarproceso(int estado);
