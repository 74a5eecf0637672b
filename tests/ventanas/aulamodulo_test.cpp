/*
 * Covers the optional module that connects the program to a classroom server. Without a
 * configuration no opener is given; with one, the opener builds a profile whose accounts can't be
 * created from the pupil's side; and with a module name that doesn't exist, both entry points must
 * throw an error naming it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>

#include "app/ventanas/aulamodulo.h"
#include "comun/carpetatemporal.h"
#include "lessons/cuentateclas.h"
#include "sesion/sessionstate.h"
#include "texto/texto1252.h"

namespace {

// Names under .invalid are reserved and never resolve, so these tests can't reach a real server.
const ConfiguracionAula aula{"aula.invalid", 5432, "teclario", "/etc/teclario/ca-aula.pem"};

TEST(ModuloAula, sinaulaconfiguradanosecarga) {
    // The result is a callable, and an empty one converts to false; that is how the absence of a
    // classroom is told.
    EXPECT_FALSE(abrirperfilaula(std::nullopt));
}

// The profile the session gets is the lab server's, from the module: the teacher makes the accounts.
TEST(ModuloAula, elmoduloabreelperfildelservidor) {
    const auto abrir = abrirperfilaula(aula);
    ASSERT_TRUE(abrir);
    const CarpetaTemporal carpeta;
    SessionState estado;
    CuentaTeclas cuenta;
    const auto perfil = abrir(carpeta.fichero("bandeja-aula.sqlite3"), estado, &cuenta);
    // The refusal comes back as a status and a message in Windows-1252, not as an exception, so
    // the text is converted before comparing.
    const auto alta = perfil->crearperfil("ana", "clave");
    EXPECT_EQ(alta.estado, Alta::fallido);
    EXPECT_EQ(alta.mensaje,
              a1252("En el aula, las cuentas de los alumnos las crea el profesor: pídele tu nombre "
                    "de usuario y tu contraseña."));
}

// A classroom configured without its module stops the start, naming what is missing.
TEST(ModuloAula, sinelmodulosedicecualfalta) {
    std::ostringstream salida, errores;
    std::istringstream entrada("clave\n");
    // Both calls take the module's name as their last argument, which lets the test ask for one
    // that isn't there without touching the installed module.
    const std::function<void()> usos[] = {
        [] { abrirperfilaula(aula, Papel::alumno, "teclario_aulaperdida"); },
        [&] { crearesquemaaula(aula, "admin", entrada, salida, errores, "teclario_aulaperdida"); },
    };
    for (const auto& usar : usos) {
        try {
            usar();
            // Reached only if the call returns normally, which would mean the missing module went
            // unnoticed.
            ADD_FAILURE() << "no error without the module";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(),
                        testing::HasSubstr("falta el módulo que la usa: teclario_aulaperdida.so"));
        }
    }
}

}  // namespace
