// The throw-away server the classroom tests stand on: a learner's role signs in over TLS with SCRAM,
// and the server comes back after being killed.
#include "comun/servidorprueba.h"

#include <gtest/gtest.h>

namespace {

TEST(ServidorPrueba, UnRolEntraPorTlsConScram) {
    ServidorPrueba servidor;
    servidor.administrador().ejecutar("CREATE ROLE ana LOGIN PASSWORD 'secreta'");
    ConexionPg ana(servidor.configuracion(), AccesoPg{.usuario = "ana", .clave = "secreta"});
    const auto yo =
        ana.ejecutar("SELECT current_user::text, ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()");
    EXPECT_EQ(yo.bytes(0, 0), "ana");
    EXPECT_TRUE(yo.logico(0, 1));
}

TEST(ServidorPrueba, VuelveTrasMatarlo) {
    ServidorPrueba servidor;
    servidor.administrador().ejecutarguion("CREATE TABLE t (n int); INSERT INTO t VALUES (7)");
    servidor.matar();
    EXPECT_THROW(servidor.administrador(), ErrorServidor);
    servidor.arrancar();
    EXPECT_EQ(servidor.administrador().ejecutar("SELECT n FROM t").entero(0, 0), 7);
}

}  // namespace
