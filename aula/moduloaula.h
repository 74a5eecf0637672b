#pragma once

#include <iosfwd>
#include <string>

enum class Papel;
class CuentaTeclas;
class PerfilServidor;
class SessionState;
struct ConfiguracionAula;

// The classroom store holds the PostgreSQL client and everything it brings (TLS, Kerberos, LDAP),
// which a PC with no classroom never needs: the program loads it from the module teclario_aula
// when a classroom is configured. Its entry points are declared here, where both the module that
// defines them and the program that looks them up see them: the compiler checks the one against
// the other.
extern "C" {
// The profile on the lab's server (aula/perfilaula.h), in a learners' or a teacher's run, owned by
// the caller.
[[gnu::visibility("default")]] PerfilServidor* teclario_abrirperfilaula(const ConfiguracionAula& config,
                                                                        const std::string& rutabandeja,
                                                                        SessionState& estado,
                                                                        CuentaTeclas* cuenta, Papel papel);
// `teclario --crear-esquema ROLE` (aula/crearesquema.h).
[[gnu::visibility("default")]] int teclario_crearesquema(const ConfiguracionAula& config, const char* rol,
                                                         std::istream& entrada, std::ostream& salida,
                                                         std::ostream& errores);
}
