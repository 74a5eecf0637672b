#pragma once

#include <string>

// What a core operation tells the window that asked for it: how it went, in a state of the
// operation's own, and the text to show (Windows-1252) when there is one. A window decides from the
// state, never from whether the text is empty.
template <class Estado>
struct Resultado {
    Estado estado;
    std::string mensaje;
};

// A write to the profile or to a file: ninguna when there is nobody to write for, silently;
// pendiente, kept on this PC to reach the lab's server later, with the quiet line to show;
// fallida with the message to show.
enum class Escritura { escrita, ninguna, pendiente, fallida };
