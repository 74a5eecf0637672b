#pragma once

#include <string>

// The profile file of this operating-system user: $XDG_DATA_HOME/teclario/perfiles.sqlite3, or
// ~/.local/share/teclario/perfiles.sqlite3 when XDG_DATA_HOME is unset, empty or relative.
std::string rutaperfiles();
