/*
 * Checks how profiles are created, signed in to and saved, against a real SQLite file. Each test
 * builds its own EntornoPerfil, whose store, session state and recording menu are shared by the
 * calls made on it. A typical test creates a profile, may alter the file behind the program's
 * back, signs in, and then compares the returned state, the session and the stored values. Signing
 * in has to come before any save that should write, because creating a profile leaves nobody
 * signed in.
 */
#include "profile/perfil.h"

#include <gtest/gtest.h>

#include <functional>

#include "profile/clave.h"
#include "profile/entornoperfil.h"
#include "profile/formaconocida.h"
#include "profile/rutas.h"
#include "texto/texto1252.h"

namespace {

using Transaccion = ProfileStore::Transaccion;
using Escribir = std::function<void(ProfileStore&)>;

// Writes into a key as someone editing the profile from outside would.
void editar(EntornoPerfil& e, const std::string& ruta, const Escribir& escribir) {
    Transaccion t(e.almacen, Transaccion::escritura);
    // ASSERT_TRUE returns from this helper alone, so with a missing key nothing is written or
    // confirmed, but the calling test goes on. The callback names values without a path, so it
    // depends on the key opened here.
    ASSERT_TRUE(e.almacen.OpenKey(ruta, false));
    escribir(e.almacen);
    t.confirmar();
}

// Runs leer on an opened key and returns its result by value, so the result outlives the read
// transaction. The check is an EXPECT because gtest's ASSERT macros work only in functions that
// return void.
template <class Leer>
auto leeren(EntornoPerfil& e, const std::string& ruta, Leer leer) {
    Transaccion t(e.almacen, Transaccion::lectura);
    EXPECT_TRUE(e.almacen.OpenKey(ruta, false)) << ruta;
    return leer(e.almacen);
}

// Goes back to the file on each call, so comparing two results shows whether a sign-in rewrote the
// password.
std::string claveguardada(EntornoPerfil& e, const std::string& usuario) {
    return leeren(e, rutausuario(usuario), [](ProfileStore& a) { return a.ReadString("clave"); });
}

// The names of a key's values in the order they were first written.
std::string nombresdevalores(const std::string& fichero, const std::string& plegado) {
    // Names are compared as blobs because in SQLite a text never equals a blob. The inner query
    // sorts by rowid before the names are joined. The key is found by its own name without its
    // parents, so that name should occur once in the file, and it is pasted into the SQL, so it
    // must hold no quote.
    return consultar(fichero,
                     "SELECT group_concat(nombre, '|') FROM (SELECT nombre FROM valores WHERE clave = "
                     "(SELECT id FROM claves WHERE plegado = CAST('" +
                         plegado + "' AS BLOB)) ORDER BY rowid)");
}

TEST(Perfil, unnombreesunusuarioseacualseasuscapitales) {
    EntornoPerfil e;
    EXPECT_EQ(e.perfil.crearperfil("Ana", "clave").estado, Alta::creado);
    EXPECT_EQ(e.perfil.crearperfil("ANA", "otra").estado, Alta::ocupado);
    EXPECT_EQ(e.perfil.crearperfil(a1252("Íñigo"), "clave").estado, Alta::creado);
    EXPECT_EQ(e.perfil.crearperfil(a1252("ÍÑIGO"), "otra").estado, Alta::ocupado);

    // "otra" came with the sign-up refused as taken, so its refusal here shows that the first
    // password was not replaced.
    EXPECT_EQ(e.perfil.leerperfil("ana", "otra", e.menu).estado, Acceso::rechazado);
    EXPECT_EQ(e.perfil.leerperfil("ANA", "clave", e.menu).estado, Acceso::dentro);
    EXPECT_EQ(e.estado.usuario, "ANA");  // the name as typed
    EXPECT_EQ(e.perfil.leerperfil(a1252("íñigo"), "clave", e.menu).estado, Acceso::dentro);
    // The condition on padre leaves out the root. The two refused sign-ups must have added no key.
    EXPECT_EQ(consultar(e.fichero, "SELECT group_concat(nombre, '|') FROM claves WHERE padre IS NOT NULL"),
              "Lumetra|Dactilo|ana|" + a1252("íñigo"));  // user keys are lower-cased
    // An unknown user gets the same answer as a wrong password.
    EXPECT_EQ(e.perfil.leerperfil("Luis", "clave", e.menu).estado, Acceso::rechazado);
}

TEST(Perfil, lacontrasenanodistinguecapitales) {
    EntornoPerfil e;
    e.perfil.crearperfil("ana", a1252("contraseña"));
    EXPECT_EQ(e.perfil.leerperfil("ana", a1252("CONTRASEÑA"), e.menu).estado, Acceso::dentro);
    e.perfil.crearperfil("luis", a1252("CONTRASEÑA"));
    EXPECT_EQ(e.perfil.leerperfil("luis", a1252("Contraseña"), e.menu).estado, Acceso::dentro);
    // Only capitals are folded: n and ñ remain different letters.
    EXPECT_EQ(e.perfil.leerperfil("luis", a1252("contrasena"), e.menu).estado, Acceso::rechazado);
}

TEST(Perfil, unacontrasenaenclaroseguardacifradaalentrar) {
    EntornoPerfil e;
    e.perfil.crearperfil("ana", "x");
    // Puts clear text in place of the hash that crearperfil stored.
    editar(e, rutausuario("ana"), [](ProfileStore& a) { a.WriteString("clave", "secreto"); });

    // A password that is only the beginning of the stored one is refused, and a refusal neither
    // hashes the stored text nor signs anybody in.
    EXPECT_EQ(e.perfil.leerperfil("ana", "secret", e.menu).estado, Acceso::rechazado);
    EXPECT_EQ(claveguardada(e, "ana"), "secreto");
    EXPECT_EQ(e.estado.usuario, "");

    EXPECT_EQ(e.perfil.leerperfil("ana", "Secreto", e.menu).estado, Acceso::dentro);
    const std::string cifrada = claveguardada(e, "ana");
    EXPECT_TRUE(esformacifrada(cifrada)) << cifrada;
    // The hash is of the case-folded password: it was made when "Secreto" was typed and still
    // matches "secreto".
    EXPECT_EQ(comprobarclave(cifrada, "secreto"), Cotejo::coincide);
    EXPECT_EQ(e.perfil.leerperfil("ana", "SECRETO", e.menu).estado, Acceso::dentro);
    EXPECT_EQ(claveguardada(e, "ana"), cifrada);  // no new salt once it is hashed

    // The upgrade stands even when the rest of the profile cannot be read.
    editar(e, rutausuario("ana"), [](ProfileStore& a) {
        a.WriteString("clave", "secreto");
        a.WriteString(a1252("tamaño"), "12");
    });
    // The size is expected as a number, so the text "12" makes the read fail after the password
    // has been accepted.
    EXPECT_EQ(e.perfil.leerperfil("ana", "secreto", e.menu).estado, Acceso::fallido);
    EXPECT_TRUE(esformacifrada(claveguardada(e, "ana")));
}

TEST(Perfil, unacontrasenaconmenositeracionesserecifraalentrar) {
    EntornoPerfil e;
    e.perfil.crearperfil("ana", "x");
    editar(e, rutausuario("ana"), [](ProfileStore& a) { a.WriteString("clave", formaconocida("3")); });

    // Only a correct password leads to rehashing, so a wrong one leaves the 3-iteration form as it
    // was.
    EXPECT_EQ(e.perfil.leerperfil("ana", "contrasena", e.menu).estado, Acceso::rechazado);
    EXPECT_EQ(claveguardada(e, "ana"), formaconocida("3"));

    ASSERT_EQ(e.perfil.leerperfil("ana", a1252("CONTRASEÑA"), e.menu).estado, Acceso::dentro);
    const std::string cifrada = claveguardada(e, "ana");
    // Only the scheme and the new count are compared as text; the password itself is checked
    // through comprobarclave.
    EXPECT_TRUE(cifrada.starts_with("pbkdf2-sha256$100000$")) << cifrada;
    EXPECT_EQ(comprobarclave(cifrada, a1252("contraseña")), Cotejo::coincide);
    EXPECT_EQ(e.perfil.leerperfil("ana", a1252("contraseña"), e.menu).estado, Acceso::dentro);
    // With the count already at 100000, another sign-in leaves the stored form alone.
    EXPECT_EQ(claveguardada(e, "ana"), cifrada);
}

// A count that no copy of the program wrote would hold the sign-in for minutes.
TEST(Perfil, unacuentadeiteracionesdesmesuradaesunvalordanado) {
    EntornoPerfil e;
    e.perfil.crearperfil("ana", "x");
    // The first count is one past a million. The second has twenty digits and does not fit in 64
    // bits, so it also covers a number too large to parse.
    for (const char* cuenta : {"1000001", "99999999999999999999"}) {
        editar(e, rutausuario("ana"),
               [&](ProfileStore& a) { a.WriteString("clave", formaconocida(cuenta)); });
        const auto r = e.perfil.leerperfil("ana", a1252("contraseña"), e.menu);
        // The right password is given, yet the outcome is a failed read with a message, not a
        // refusal. The stored value stays untouched and nobody is signed in.
        EXPECT_EQ(r.estado, Acceso::fallido) << cuenta;
        EXPECT_EQ(r.mensaje, "Failed to get data for 'clave'") << cuenta;
        EXPECT_EQ(e.estado.usuario, "") << cuenta;
        EXPECT_EQ(claveguardada(e, "ana"), formaconocida(cuenta));
    }
}

// The password is checked without the write lock, so a refusal never waits for another copy.
TEST(Perfil, unrechazonoesperaalaotracopia) {
    EntornoPerfil e;
    e.perfil.crearperfil("ana", "clave");
    sqlite3* otra = nullptr;
    // Opened without SQLITE_OPEN_CREATE, so the file must already exist, which is why a profile is
    // created first.
    ASSERT_EQ(sqlite3_open_v2(e.fichero.c_str(), &otra, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, whereas a plain BEGIN would wait for the first
    // write. Other connections can still read.
    ASSERT_EQ(sqlite3_exec(otra, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(e.perfil.leerperfil("ana", "otra", e.menu).estado, Acceso::rechazado);
    EXPECT_EQ(e.perfil.leerperfil("luis", "clave", e.menu).estado, Acceso::rechazado);
    // A successful sign-in may write, as when it hashes a clear password or corrects the sound, so
    // the lock is released before the last one.
    sqlite3_exec(otra, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(otra);
    EXPECT_EQ(e.perfil.leerperfil("ana", "clave", e.menu).estado, Acceso::dentro);
}

TEST(Perfil, unperfilnuevo) {
    EntornoPerfil e;
    e.estado.aciertos = 9;  // the figures of an exercise on screen are not the profile's
    e.estado.puntuacion = 6.5f;
    ASSERT_EQ(e.perfil.crearperfil("Ana", "clave").estado, Alta::creado);
    EXPECT_EQ(e.estado.usuario, "");  // creating signs nobody in
    EXPECT_EQ(nombresdevalores(e.fichero, "ana"),
              "clave|leccion|puntuacion|pulsaciones|aciertos|errores|color panel|color fuente|color bien|"
              "color mal|" +
                  a1252("tamaño") + "|dificultad|sonido");

    ASSERT_EQ(e.perfil.leerperfil("Ana", "clave", e.menu).estado, Acceso::dentro);
    EXPECT_EQ(e.estado.leccion, 1);
    // The fields beginning with g hold the profile's own figures; those of the same name without
    // it belong to the exercise and must survive the sign-in, as checked below.
    EXPECT_EQ(e.estado.gaciertos, 0);
    EXPECT_EQ(e.estado.gerrores, 0);
    EXPECT_EQ(e.estado.gpuntuacion, 0.0f);
    EXPECT_EQ(e.estado.gpulsaciones, 0.0f);
    EXPECT_EQ(e.estado.colorpanel, rgb(255, 255, 255));
    EXPECT_EQ(e.estado.colorfuente, rgb(0, 0, 0));
    EXPECT_EQ(e.estado.colorbien, rgb(0, 0, 255));
    EXPECT_EQ(e.estado.colormal, rgb(255, 0, 0));
    EXPECT_EQ(e.estado.tamano, 12);
    EXPECT_EQ(e.estado.dificultad, 2);
    EXPECT_EQ(e.estado.sonido, 1);
    // Comparing whole lists also shows that the menu was told exactly once.
    EXPECT_EQ(e.menu.marcas, std::vector<std::int32_t>{2});
    EXPECT_EQ(e.menu.sonidos, std::vector<std::int32_t>{1});
    EXPECT_EQ(e.estado.aciertos, 9);
    EXPECT_EQ(e.estado.puntuacion, 6.5f);
    // A colour is stored as four bytes, the last one zero.
    EXPECT_EQ(
        consultar(e.fichero, "SELECT hex(datos) FROM valores WHERE nombre = CAST('color panel' AS BLOB)"),
        "FFFFFF00");
}

TEST(Perfil, dificultadysonidoguardadosalentrar) {
    struct Caso {
        std::int32_t dificultad, sonido;
        std::vector<std::int32_t> marcas;
        // The sound expected after signing in, both in the session and in the file.
        std::int32_t sonidoluego;
    };
    // Sounds 0, 1 and 2 are kept, while 7 and -1 become 2. Difficulties 5 and 0 are kept as they
    // are but mark nothing in the menu.
    const Caso casos[] = {
        {1, 0, {1}, 0}, {3, 1, {3}, 1}, {2, 2, {2}, 2}, {5, 7, {}, 2}, {0, -1, {}, 2},
    };
    for (const auto& c : casos) {
        EntornoPerfil e;
        e.perfil.crearperfil("ana", "clave");
        editar(e, rutausuario("ana"), [&](ProfileStore& a) {
            a.WriteInteger("dificultad", c.dificultad);
            a.WriteInteger("sonido", c.sonido);
        });
        ASSERT_EQ(e.perfil.leerperfil("ana", "clave", e.menu).estado, Acceso::dentro);
        EXPECT_EQ(e.menu.marcas, c.marcas) << c.dificultad;
        EXPECT_EQ(e.estado.dificultad, c.dificultad);
        EXPECT_EQ(e.estado.sonido, c.sonidoluego) << c.sonido;
        // Read from the file, so this shows that a corrected sound is written back while an odd
        // difficulty is not changed.
        const auto guardados = leeren(e, rutausuario("ana"), [](ProfileStore& a) {
            return std::pair(a.ReadInteger("dificultad"), a.ReadInteger("sonido"));
        });
        EXPECT_EQ(guardados, std::pair(c.dificultad, c.sonidoluego));
    }
}

TEST(Perfil, unrealfloatseguardadoubleyvuelvefloat) {
    EntornoPerfil e;
    e.perfil.crearperfil("ana", "clave");
    e.perfil.leerperfil("ana", "clave", e.menu);
    e.estado.gpuntuacion = 7.1f;
    e.estado.gpulsaciones = 3.0f;
    ASSERT_EQ(e.perfil.guardarprogreso().estado, Escritura::escrita);
    const double guardado =
        leeren(e, rutausuario("ana"), [](ProfileStore& a) { return a.ReadFloat("puntuacion"); });
    // 7.1f widened to double is 7.099999904632568, not 7.1, so the float's exact value was stored
    // and narrowing it gives 7.1f again.
    EXPECT_EQ(guardado, 7.099999904632568);
    // Clearing the session makes sure that the figures compared below come from the file.
    e.estado = SessionState{};
    e.perfil.leerperfil("ana", "clave", e.menu);
    EXPECT_EQ(e.estado.gpuntuacion, 7.1f);
    EXPECT_EQ(e.estado.gpulsaciones, 3.0f);
}

TEST(Perfil, unaleccionguardasuultimoresultado) {
    EntornoPerfil e;
    e.perfil.crearperfil("ana", "clave");
    // Signed in as "ANA" while the lesson is read back under "ana": both lead to the same key.
    e.perfil.leerperfil("ANA", "clave", e.menu);
    const auto terminar = [&](float puntuacion, float pulsaciones, std::int32_t aciertos,
                              std::int32_t errores) {
        e.estado.puntuacion = puntuacion;
        e.estado.pulsaciones = pulsaciones;
        e.estado.aciertos = aciertos;
        e.estado.errores = errores;
        return e.perfil.guardarresultado(3).estado;
    };
    EXPECT_EQ(terminar(9.5f, 4.0f, 95, 5), Escritura::escrita);
    // The second result is worse in every figure and must still replace the first, because the
    // lesson keeps the latest result and not the best.
    EXPECT_EQ(terminar(2.5f, 1.0f, 25, 75), Escritura::escrita);

    EXPECT_EQ(consultar(e.fichero, "SELECT count(*) FROM claves WHERE plegado = CAST('leccion3' AS BLOB)"),
              "1");
    EXPECT_EQ(nombresdevalores(e.fichero, "leccion3"), "puntuacion|pulsaciones|aciertos|errores|leccion");
    const auto guardado = leeren(e, rutaleccion("ana", 3), [](ProfileStore& a) {
        return std::tuple(a.ReadFloat("puntuacion"), a.ReadFloat("pulsaciones"), a.ReadInteger("aciertos"),
                          a.ReadInteger("errores"), a.ReadInteger("leccion"));
    });
    // 2.5 and 1.0 are exact in binary, so the stored doubles can be compared for equality.
    EXPECT_EQ(guardado, std::tuple(2.5, 1.0, 25, 75, 3));
}

// Only a profile edited from outside lacks a value or holds one of another type.
TEST(Perfil, valoresausentesodeotrotipo) {
    // Deletes the value by name under every key, which is enough here because ana's is the only
    // profile in the file.
    const auto borrar = [](const char* nombre) {
        return [=](EntornoPerfil& e) {
            modificar(e.fichero,
                      std::string("DELETE FROM valores WHERE nombre = CAST('") + nombre + "' AS BLOB)");
        };
    };
    const auto escribir = [](Escribir escritura) {
        return [=](EntornoPerfil& e) { editar(e, rutausuario("ana"), escritura); };
    };
    struct Caso {
        const char* nombre;
        std::function<void(EntornoPerfil&)> editarperfil;
        Acceso acceso;
        std::string mensaje;
        Color colorbien, colormal;
    };
    // Colours that differ from a new profile's, so a field still holding one of them was not
    // overwritten.
    const Color antesbien = 0x00445566, antesmal = 0x00778899;
    // A missing password refuses the sign-in, and a missing colour keeps the one in the session. A
    // short colour replaces only the bytes it has, lowest first: 11 22 over 0x00445566 gives
    // 0x00442211. A missing number, a value of the wrong type or a colour longer than four bytes,
    // such as a stored double, fails the whole read. The literal "\1\2\3" supplies its closing
    // zero as the fourth byte.
    const Caso casos[] = {
        {"no password", borrar("clave"), Acceso::rechazado, "", antesbien, antesmal},
        {"no colour", borrar("color mal"), Acceso::dentro, "", rgb(0, 0, 255), antesmal},
        {"short colour", escribir([](ProfileStore& a) { a.WriteBinaryData("color bien", "\x11\x22", 2); }),
         Acceso::dentro, "", 0x00442211, rgb(255, 0, 0)},
        {"no errors", borrar("errores"), Acceso::fallido, "Failed to get data for 'errores'", antesbien,
         antesmal},
        {"size as text", escribir([](ProfileStore& a) { a.WriteString(a1252("tamaño"), "12"); }),
         Acceso::fallido, "Invalid data type for 'tama\xF1o'", antesbien, antesmal},
        {"speed as colour", escribir([](ProfileStore& a) { a.WriteBinaryData("pulsaciones", "\1\2\3", 4); }),
         Acceso::fallido, "Invalid data type for 'pulsaciones'", antesbien, antesmal},
        {"colour too long", escribir([](ProfileStore& a) { a.WriteFloat("color panel", 1.0); }),
         Acceso::fallido, "Failed to get data for 'color panel'", antesbien, antesmal},
    };
    for (const auto& c : casos) {
        EntornoPerfil e;
        e.perfil.crearperfil("ana", "clave");
        c.editarperfil(e);
        e.estado.colorbien = antesbien;
        e.estado.colormal = antesmal;
        const auto r = e.perfil.leerperfil("ana", "clave", e.menu);
        EXPECT_EQ(r.estado, c.acceso) << c.nombre;
        EXPECT_EQ(r.mensaje, c.mensaje) << c.nombre;
        // Unless the sign-in succeeds the session stays as it was: no user, lesson 0, the earlier
        // colours, and no call to the menu.
        EXPECT_EQ(e.estado.usuario, c.acceso == Acceso::dentro ? "ana" : "") << c.nombre;
        EXPECT_EQ(e.estado.leccion, c.acceso == Acceso::dentro ? 1 : 0) << c.nombre;
        EXPECT_EQ(e.estado.colorbien, c.colorbien) << c.nombre;
        EXPECT_EQ(e.estado.colormal, c.colormal) << c.nombre;
        EXPECT_EQ(e.menu.sonidos.size(), c.acceso == Acceso::dentro ? 1u : 0u) << c.nombre;
    }
}

TEST(Perfil, sinperfilnoseescribenada) {
    EntornoPerfil e;
    e.estado.colorbien = rgb(1, 2, 3);
    EXPECT_EQ(e.perfil.guardarpreferencias().estado, Escritura::ninguna);  // nobody signed in
    EXPECT_EQ(e.perfil.guardarprogreso().estado, Escritura::ninguna);
    EXPECT_EQ(e.perfil.guardarresultado(1).estado, Escritura::ninguna);
    // A save with nobody signed in does not even create the file.
    EXPECT_FALSE(std::filesystem::exists(e.fichero));

    e.perfil.crearperfil("ana", "clave");
    e.perfil.leerperfil("ana", "clave", e.menu);
    modificar(e.fichero, "DELETE FROM claves WHERE plegado = CAST('ana' AS BLOB)");  // the profile is gone
    // The session still names ana, but a save must not bring back a profile that has been deleted.
    EXPECT_EQ(e.perfil.guardarpreferencias().estado, Escritura::ninguna);
    EXPECT_EQ(e.perfil.guardarprogreso().estado, Escritura::ninguna);
    EXPECT_EQ(e.perfil.guardarresultado(1).estado, Escritura::ninguna);
    EXPECT_EQ(consultar(e.fichero, "SELECT count(*) FROM claves"), "3");  // the product key alone
    // The name is free again; a profile still present would give Alta::ocupado.
    EXPECT_EQ(e.perfil.crearperfil("ana", "otra").estado, Alta::creado);
}

TEST(Perfil, unnombreconbarrainvertida) {
    EntornoPerfil e;
    e.perfil.crearperfil("ana", "clave");
    // The backslash separates the levels of a key's path, so this name would lead to a lesson's
    // key inside ana's profile.
    const auto creado = e.perfil.crearperfil("ana\\leccion3", "clave");
    EXPECT_EQ(creado.estado, Alta::nombreinvalido);
    EXPECT_EQ(creado.mensaje,
              a1252("El nombre de usuario no puede estar vacío ni contener el carácter \"\\\"."));
    EXPECT_EQ(e.perfil.crearperfil("", "clave").estado, Alta::nombreinvalido);
    // Signing in treats such a name as any unknown user, without the message that creating gives.
    EXPECT_EQ(e.perfil.leerperfil("ana\\", "clave", e.menu).estado, Acceso::rechazado);
    // The root, the two keys above the users and ana: the refused names added nothing.
    EXPECT_EQ(consultar(e.fichero, "SELECT count(*) FROM claves"), "4");
}

}  // namespace
