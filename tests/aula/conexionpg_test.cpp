// A named statement on a connection to the classroom server: its first use prepares it and runs it
// in one round trip, as every later use does, and a failure leaves the connection usable.
#include "aula/conexionpg.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <cstdio>
#include <string>

#include "comun/servidorprueba.h"

namespace {

// The times the connection waited for the server while `hacer` ran: from libpq's trace of the
// protocol, every run of messages the client sent that the server then answered.
template <class F>
int idasyvueltas(ConexionPg& conexion, F hacer) {
    std::FILE* traza = std::tmpfile();
    PQtrace(conexion.pg(), traza);
    PQsetTraceFlags(conexion.pg(), PQTRACE_SUPPRESS_TIMESTAMPS);
    hacer();
    PQuntrace(conexion.pg());
    std::rewind(traza);
    int vueltas = 0;
    char anterior = 'B';
    for (int c; (c = std::fgetc(traza)) != EOF;) {
        if (c != 'F' && c != 'B') continue;
        if (anterior == 'F' && c == 'B') ++vueltas;
        anterior = char(c);
        while (c != '\n' && c != EOF) c = std::fgetc(traza);
    }
    std::fclose(traza);
    return vueltas;
}

TEST(ConexionPg, UnaSentenciaConNombreVaYVuelveUnaSolaVez) {
    ServidorPrueba servidor;
    auto admin = servidor.administrador();
    admin.ejecutarguion("CREATE TABLE t (n int CHECK (n > 0))");
    auto insertar = [&](int n) {
        return admin.ejecutar("INSERT INTO t VALUES ($1) RETURNING n", {ParametroPg::entero(n)}, "insertar");
    };
    EXPECT_EQ(idasyvueltas(admin, [&] { EXPECT_EQ(insertar(1).entero(0, 0), 1); }), 1);
    EXPECT_EQ(idasyvueltas(admin, [&] { EXPECT_EQ(insertar(2).entero(0, 0), 2); }), 1);

    // A run that fails on its first use leaves the statement prepared for the next.
    EXPECT_THROW(admin.ejecutar("INSERT INTO t VALUES ($1)", {ParametroPg::entero(-1)}, "fallida"),
                 ErrorServidor);
    EXPECT_EQ(admin.ejecutar("INSERT INTO t VALUES ($1)", {ParametroPg::entero(3)}, "fallida").afectadas(),
              1);

    // A preparation that fails runs nothing and leaves the name free.
    try {
        admin.ejecutar("INSERT INTO nohay VALUES ($1)", {ParametroPg::entero(4)}, "mal");
        ADD_FAILURE() << "a statement on a missing table ran";
    } catch (const ErrorServidor& e) {
        EXPECT_EQ(e.sqlstate(), "42P01");
    }
    EXPECT_EQ(admin.ejecutar("INSERT INTO t VALUES ($1)", {ParametroPg::entero(4)}, "mal").afectadas(), 1);
    EXPECT_EQ(admin.ejecutar("SELECT count(*) FROM t").entero64(0, 0), 4);
}

}  // namespace
