// The menu's switches (the next-key guide, errors marked by shape, dictation): each a value of its own beside
// the preferences, written only by its own command, so every other stored form stays as it was and
// older profiles read it as off.

#include <gtest/gtest.h>

#include "entornoperfil.h"
#include "profile/rutas.h"
#include "texto/texto1252.h"

namespace {

struct Interruptor {
    Opcion opcion;
    const char* valor;
};
const Interruptor interruptores[] = {{Opcion::siguientetecla, "siguiente tecla"},
                                     {Opcion::formaerrores, "forma errores"},
                                     {Opcion::dictado, "dictado"}};

std::int32_t leido(EntornoPerfil& e, const char* valor) {
    ProfileStore::Transaccion t(e.almacen, ProfileStore::Transaccion::lectura);
    e.almacen.OpenKey(rutausuario("ana"), false);
    return e.almacen.ValueExists(valor) ? e.almacen.ReadInteger(valor) : -1;
}

const std::vector<bool>& marcas(const EntornoPerfil& e, Opcion o) {
    return o == Opcion::siguientetecla ? e.menu.siguientetecla
           : o == Opcion::formaerrores ? e.menu.formaerrores
                                       : e.menu.dictado;
}

TEST(SiguienteTecla, unperfilsinelvalorlaleeapagada) {
    for (const Interruptor& i : interruptores) {
        SCOPED_TRACE(i.valor);
        EntornoPerfil e;
        opcion(e.estado, i.opcion) = true;  // whatever the session held before
        ASSERT_EQ(e.perfil.crearperfil("ana", "clave").estado, Alta::creado);
        ASSERT_EQ(e.perfil.leerperfil("ana", "clave", e.menu).estado, Acceso::dentro);
        EXPECT_FALSE(opcion(e.estado, i.opcion));
        EXPECT_EQ(marcas(e, i.opcion), std::vector<bool>{false});
        EXPECT_EQ(leido(e, i.valor), -1);  // signing in, which stores the preferences, does not add it
    }
}

TEST(SiguienteTecla, seguardaysevuelvealeer) {
    for (const Interruptor& i : interruptores) {
        SCOPED_TRACE(i.valor);
        EntornoPerfil e;
        ASSERT_EQ(e.perfil.crearperfil("ana", "clave").estado, Alta::creado);
        ASSERT_EQ(e.perfil.leerperfil("ana", "clave", e.menu).estado, Acceso::dentro);
        for (bool activa : {true, false, true}) {
            opcion(e.estado, i.opcion) = activa;
            EXPECT_EQ(e.perfil.guardaropcion(i.opcion).estado, Escritura::escrita);
            EXPECT_EQ(leido(e, i.valor), activa ? 1 : 0);
        }
        e.estado.siguientetecla = e.estado.formaerrores = e.estado.dictado = false;
        ASSERT_EQ(e.perfil.leerperfil("ANA", "clave", e.menu).estado, Acceso::dentro);
        EXPECT_TRUE(opcion(e.estado, i.opcion));
        EXPECT_EQ(marcas(e, i.opcion).back(), true);
        // The other switches are their own.
        for (const Interruptor& otro : interruptores) {
            if (otro.opcion == i.opcion) continue;
            EXPECT_FALSE(opcion(e.estado, otro.opcion)) << otro.valor;
        }
    }
}

TEST(SiguienteTecla, sinusuarionoseescribe) {
    for (const Interruptor& i : interruptores) {
        EntornoPerfil e;
        opcion(e.estado, i.opcion) = true;
        EXPECT_EQ(e.perfil.guardaropcion(i.opcion).estado, Escritura::ninguna) << i.valor;
    }
}

}  // namespace
