// Restoring any mutation of a real backup into a copy of a real store of two learners: a refused
// backup leaves the store byte for byte as it was; a restored one leaves it whole (integrity_check)
// with the learner's password as it was, and the other learner's profile untouched.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/profile/entornoperfil.h"

namespace {

// The store, made once: Ana and Luis, a few results each; closed, all in the main file.
struct Banco {
    CarpetaTemporal carpeta;
    std::string almacen = carpeta.fichero("teclario/perfiles.sqlite3");
    std::string copia = carpeta.fichero("copia.sqlite3");
    std::string bytes;
    std::string clave, luis;

    Banco() {
        {
            ProfileStore almacen(this->almacen);
            SessionState estado;
            Perfil perfil(almacen, estado);
            for (const char* nombre : {"luis", "ana"}) {
                perfil.crearperfil(nombre, "clave");
                estado.usuario = nombre;
                for (std::int32_t n = 1; n <= 3; ++n) {
                    estado.segundos = 60 * n;
                    estado.aciertos = 100 * n;
                    perfil.guardarresultado(n);
                }
            }
        }
        bytes = contenido(almacen);
        clave = consultar(almacen,
                          deana("SELECT datos FROM valores WHERE plegado = CAST('clave' AS BLOB) AND clave"));
        luis = todoluis();
    }
    static std::string deana(const std::string& sql) {
        return sql + " = (SELECT id FROM claves WHERE plegado = CAST('ana' AS BLOB))";
    }
    std::string todoluis() const {
        return consultar(
                   almacen,
                   "SELECT group_concat(hex(datos)) FROM (SELECT datos FROM valores WHERE clave IN (SELECT "
                   "id "
                   "FROM claves WHERE padre = (SELECT id FROM claves WHERE plegado = CAST('luis' AS BLOB)) "
                   "OR plegado = CAST('luis' AS BLOB)) ORDER BY clave, plegado)") +
               consultar(almacen,
                         "SELECT count(*) FROM intentos WHERE usuario = (SELECT id FROM claves WHERE "
                         "plegado = CAST('luis' AS BLOB))");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    static Banco banco;
    poner(banco.copia, std::string(reinterpret_cast<const char*>(datos), largo));
    for (const char* sufijo : {"-wal", "-shm"}) ::unlink((banco.almacen + sufijo).c_str());
    poner(banco.almacen, banco.bytes);

    Restauracion estado;
    {
        ProfileStore almacen(banco.almacen);
        SessionState sesion;
        sesion.usuario = "ana";
        Perfil perfil(almacen, sesion);
        MenuPrueba menu(perfil, sesion);
        estado = perfil.restaurarcopia(banco.copia, menu).estado;
    }
    if (estado != Restauracion::restaurada) {
        if (contenido(banco.almacen) != banco.bytes) std::abort();
        return 0;
    }
    if (consultar(banco.almacen, "PRAGMA integrity_check") != "ok") std::abort();
    if (consultar(
            banco.almacen,
            Banco::deana("SELECT datos FROM valores WHERE plegado = CAST('clave' AS BLOB) AND clave")) !=
        banco.clave)
        std::abort();
    if (banco.todoluis() != banco.luis) std::abort();
    return 0;
}
