#include "profile/rutaperfiles.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace {

std::string carpetapersonal() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

}  // namespace

std::string rutaperfiles() {
    const char* datos = std::getenv("XDG_DATA_HOME");
    // The XDG rule: a relative path there is invalid and is ignored.
    const std::string base = (datos && *datos == '/') ? datos : carpetapersonal() + "/.local/share";
    return base + "/teclario/perfiles.sqlite3";
}
