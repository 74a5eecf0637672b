/*
 * Reads one lesson's figures, or the learner's totals, inside a single read transaction.
 */
#include "profile/profilestore.h"
#include "profile/rutas.h"

CifrasGuardadas ProfileStore::cifrasleccion(const std::string& usuario, std::int32_t n) {
    CifrasGuardadas cifras;
    try {
        Transaccion transaccion(*this, Transaccion::lectura);
        // A missing key is no failure: hay stays false and fallo empty.
        if (!OpenKey(n == 0 ? rutausuario(usuario) : rutaleccion(usuario, n), false)) return cifras;
        cifras.hay = true;
        cifras.leidas.push_back(ReadInteger("aciertos"));
        cifras.leidas.push_back(ReadInteger("errores"));
        cifras.leidas.push_back(ReadFloat("pulsaciones"));
        cifras.leidas.push_back(ReadFloat("puntuacion"));
        CloseKey();
    } catch (const ErrorAlmacen& e) {
        // Figures read before the throw stay: a failure on "pulsaciones" leaves two in leidas.
        cifras.fallo = e.what();
    }
    return cifras;
}
