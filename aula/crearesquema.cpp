/*
 * Signs in with the role and a password read from the input, brings the schema up to date and
 * reports the result: status 0 when done, 1 for a server failure, 2 for a missing role.
 */
#include "aula/crearesquema.h"

#include <istream>
#include <ostream>
#include <string>

#include "aula/esquemaaula.h"

int crearesquema(const ConfiguracionAula& config, const char* rol, std::istream& entrada,
                 std::ostream& salida, std::ostream& errores) {
    if (!rol || !*rol) {
        errores << "uso: teclario --crear-esquema ROL   (la contraseña, en la primera línea de la entrada)\n";
        return 2;
    }
    std::string clave;
    std::getline(entrada, clave);
    // getline leaves the carriage return of a CRLF line, which would otherwise count as part of
    // the password.
    if (!clave.empty() && clave.back() == '\r') clave.pop_back();
    try {
        ConexionPg conexion(config, AccesoPg{.usuario = rol, .clave = clave});
        const int version = aplicaresquema(conexion);
        salida << "El esquema del aula en «" << config.servidor << "» está en la versión " << version
               << ".\n";
        return 0;
    } catch (const ErrorServidor& error) {
        errores << "No se pudo preparar el esquema en «" << config.servidor << "»: " << error.what() << "\n";
        return 1;
    }
}
