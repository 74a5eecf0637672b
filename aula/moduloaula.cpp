/*
 * Forwards the module's two entry points: one allocates a PerfilAula and returns it as its base
 * class, the other passes its arguments to crearesquema and returns its status.
 */
#include "aula/moduloaula.h"

#include "aula/crearesquema.h"
#include "aula/perfilaula.h"

PerfilServidor* teclario_abrirperfilaula(const ConfiguracionAula& config, const std::string& rutabandeja,
                                         SessionState& estado, CuentaTeclas* cuenta, Papel papel) {
    return new PerfilAula(config, rutabandeja, estado, cuenta, papel);
}

int teclario_crearesquema(const ConfiguracionAula& config, const char* rol, std::istream& entrada,
                          std::ostream& salida, std::ostream& errores) {
    return crearesquema(config, rol, entrada, salida, errores);
}
