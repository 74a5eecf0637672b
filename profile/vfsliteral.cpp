#include "profile/vfsliteral.h"

#include <sqlite3.h>

#include <cstring>

namespace {

sqlite3_vfs* propio = nullptr;  // the system's VFS, which does everything else
sqlite3_vfs literal;

int rutaliteral(sqlite3_vfs*, const char* nombre, int largo, char* salida) {
    if (nombre[0] != '/') return propio->xFullPathname(propio, nombre, largo, salida);
    if (std::strlen(nombre) >= std::size_t(largo)) return SQLITE_CANTOPEN;
    std::strcpy(salida, nombre);
    return SQLITE_OK;
}

}  // namespace

const char* vfsliteral() {
    static const char* const nombre = [] {
        propio = sqlite3_vfs_find(nullptr);
        literal = *propio;  // its methods keep their own data (pAppData) as they are
        literal.pNext = nullptr;
        literal.zName = "teclario-literal";
        literal.xFullPathname = rutaliteral;
        sqlite3_vfs_register(&literal, 0);
        return literal.zName;
    }();
    return nombre;
}
