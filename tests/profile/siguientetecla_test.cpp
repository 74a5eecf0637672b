// The next-key guide's switch: a value of its own beside the preferences, written only by its own
// command, so every other stored form stays as it was and older profiles read it as off.

#include <gtest/gtest.h>

#include "entornoperfil.h"
#include "profile/rutas.h"
#include "texto/texto1252.h"

namespace {

std::int32_t leido(EntornoPerfil& e) {
    ProfileStore::Transaccion t(e.almacen, ProfileStore::Transaccion::lectura);
    e.almacen.OpenKey(rutausuario("ana"), false);
    return e.almacen.ValueExists("siguiente tecla") ? e.almacen.ReadInteger("siguiente tecla") : -1;
}

TEST(SiguienteTecla, unperfilsinelvalorlaleeapagada) {
    EntornoPerfil e;
    e.estado.siguientetecla = true;  // whatever the session held before
    ASSERT_EQ(e.perfil.crearperfil("ana", "clave").estado, Alta::creado);
    ASSERT_EQ(e.perfil.leerperfil("ana", "clave", e.menu).estado, Acceso::dentro);
    EXPECT_FALSE(e.estado.siguientetecla);
    EXPECT_EQ(e.menu.siguientetecla, std::vector<bool>{false});
    EXPECT_EQ(leido(e), -1);  // signing in, which stores the preferences, does not add it
}

TEST(SiguienteTecla, seguardaysevuelvealeer) {
    EntornoPerfil e;
    ASSERT_EQ(e.perfil.crearperfil("ana", "clave").estado, Alta::creado);
    ASSERT_EQ(e.perfil.leerperfil("ana", "clave", e.menu).estado, Acceso::dentro);
    for (bool activa : {true, false, true}) {
        e.estado.siguientetecla = activa;
        EXPECT_EQ(e.perfil.guardarsiguientetecla().estado, Escritura::escrita);
        EXPECT_EQ(leido(e), activa ? 1 : 0);
    }
    e.estado.siguientetecla = false;
    ASSERT_EQ(e.perfil.leerperfil("ANA", "clave", e.menu).estado, Acceso::dentro);
    EXPECT_TRUE(e.estado.siguientetecla);
    EXPECT_EQ(e.menu.siguientetecla.back(), true);
}

TEST(SiguienteTecla, sinusuarionoseescribe) {
    EntornoPerfil e;
    e.estado.siguientetecla = true;
    EXPECT_EQ(e.perfil.guardarsiguientetecla().estado, Escritura::ninguna);
}

}  // namespace
