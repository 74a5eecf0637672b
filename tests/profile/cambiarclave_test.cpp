// "Cambiar contraseña…" in the PC's own store: the current password again, then the new one hashed
// as at creation; the old one no longer opens the profile.
#include <gtest/gtest.h>

#include "profile/clave.h"
#include "profile/entornoperfil.h"
#include "profile/rutas.h"

namespace {

TEST(CambiarClave, ConLaActualSeCambiaYLaViejaYaNoEntra) {
    struct Caso {
        const char* actual;
        const char* nueva;
        CambioClave esperado;
        const char* entra;  // the password that opens the profile afterwards
    };
    const Caso casos[] = {
        {"clave", "Nueva", CambioClave::cambiada, "NUEVA"},
        {"CLAVE", "otra", CambioClave::cambiada, "otra"},
        {"mala", "otra", CambioClave::rechazada, "clave"},
        {"clave", "", CambioClave::rechazada, "clave"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.actual + std::string(" -> ") + caso.nueva);
        EntornoPerfil e;
        e.perfil.crearperfil("Ana", "clave");
        ASSERT_EQ(e.perfil.leerperfil("ana", "clave", e.menu).estado, Acceso::dentro);
        EXPECT_EQ(e.perfil.cambiarclave(caso.actual, caso.nueva).estado, caso.esperado);
        SessionState otro;
        Perfil(e.almacen, otro).leerperfil("ana", caso.entra, e.menu);
        EXPECT_EQ(otro.usuario, "ana");
        ProfileStore::Transaccion t(e.almacen, ProfileStore::Transaccion::lectura);
        e.almacen.OpenKey(rutausuario("ana"), false);
        EXPECT_TRUE(esformacifrada(e.almacen.ReadString("clave")));
    }
}

TEST(CambiarClave, SinNadieDentroNada) {
    EntornoPerfil e;
    e.perfil.crearperfil("Ana", "clave");
    EXPECT_EQ(e.perfil.cambiarclave("clave", "nueva").estado, CambioClave::rechazada);
}

}  // namespace
