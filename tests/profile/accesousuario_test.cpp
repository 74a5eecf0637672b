/*
 * Drives sign-in, account creation, switching users and closing through AccesoUsuario, and saving
 * through DestinoPerfil, against a real profile store. EntornoAcceso prepares that store with one
 * user, ana, and then wipes the session, so what a test sees after a sign-in must have been read
 * back. PantallaPrueba and AvisoPrueba stand where the screen and the error notice would be and
 * write down what they are told. Tests compare those records, the returned state and message, the
 * session and the stored keys, so a refused action is also checked for leaving no trace.
 */
#include "profile/accesousuario.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "profile/destinoperfil.h"
#include "profile/entornoperfil.h"
#include "profile/rutas.h"
#include "texto/texto1252.h"

namespace {

using Transaccion = ProfileStore::Transaccion;

class PantallaPrueba : public PantallaInicio {
  public:
    // Each override appends its own word and a semicolon, so one comparison of the whole string
    // checks which calls came, in what order and with which values; an empty string proves that
    // the screen was left alone.
    void ocultar() override { hechos += "ocultar;"; }
    void mostrarexplicacion(std::int32_t leccion) override {
        hechos += "explicacion " + std::to_string(leccion) + ";";
    }
    void darfocoprincipal() override { hechos += "foco;"; }
    void colorfondoejercicio(Color color) override { hechos += "fondo " + std::to_string(color) + ";"; }
    void mostraraula(bool visible) override { hechos += visible ? "aula;" : "sin aula;"; }
    void terminarprograma() override { hechos += "terminar;"; }
    std::string hechos;
};

// The base is constructed first, then pantalla, then acceso, which is given references to all of
// them; moving acceso above pantalla would hand it an object not yet constructed.
struct EntornoAcceso : EntornoPerfil {
    PantallaPrueba pantalla;
    AccesoUsuario acceso{perfil, estado, menu, pantalla};

    EntornoAcceso() {
        perfil.crearperfil("ana", "clave");
        // Ana's profile says lesson 4 on a grey panel, so that a sign-in shows where it comes from.
        perfil.leerperfil("ana", "clave", menu);
        // These values are set after the profile is read, because reading would replace them, and
        // before the two saves, which put them in the store.
        estado.leccion = 4;
        estado.colorpanel = rgb(200, 200, 200);
        perfil.guardarprogreso();
        perfil.guardarpreferencias();
        // Back to a session with nobody signed in: lesson 4 and the grey panel now exist only in
        // the store. The sounds and marks that the menu collected during the preparation go too.
        estado = SessionState{};
        menu.sonidos.clear();
        menu.marcas.clear();
    }
};

// The exact screen calls of a sign-in as Ana: lesson and colour are the ones saved by
// EntornoAcceso.
const std::string entrada =
    "ocultar;explicacion 4;foco;fondo " + std::to_string(rgb(200, 200, 200)) + ";sin aula;";
// A new account gets the same sequence with the starting values, lesson 1 and a white panel. The
// tests also compare against this string to tell a creation from a sign-in.
const std::string alta =
    "ocultar;explicacion 1;foco;fondo " + std::to_string(rgb(255, 255, 255)) + ";sin aula;";

TEST(AccesoUsuario, entrarycrearusuario) {
    using Boton = Resultado<Entrada> (AccesoUsuario::*)(std::u16string_view, std::u16string_view);
    // Both handlers share one signature, so a pointer to member lets a single table drive them:
    // the first signs in, the second creates an account.
    const Boton aceptar = &AccesoUsuario::Button1Click, nuevo = &AccesoUsuario::Button2Click;
    struct Caso {
        const char* nombre;
        Boton boton;
        std::u16string usuario, clave;
        Entrada entrada;
        std::string mensaje, hechos, dentro;
    };
    const std::string taken = "El nombre introducido ya esta siendo utilizado.";
    // Messages are compared as Windows-1252 bytes, so literals with accents go through a1252
    // first; plain ASCII ones are the same in both encodings.
    const std::string ajeno = a1252(
        "El nombre o la contraseña contiene caracteres que el programa no puede guardar (por ejemplo, "
        "letras de otros alfabetos o emojis).");
    // The same empty field gives a silent vacia on sign-in but a rejection with a message on
    // creation. Capitals don't count when names and passwords are compared: ANA with CLAVE gets
    // in, and Ana is refused as taken, yet the session keeps the name as it was typed. Text that
    // Windows-1252 cannot hold is refused before it can be looked up or stored in a changed form.
    const Caso casos[] = {
        {"empty name", aceptar, u"", u"clave", Entrada::vacia, "", "", ""},
        {"empty password", aceptar, u"ana", u"", Entrada::vacia, "", "", ""},
        {"wrong password", aceptar, u"ana", u"otra", Entrada::rechazada, "Usuario Incorrecto", "", ""},
        {"unknown user", aceptar, u"luis", u"clave", Entrada::rechazada, "Usuario Incorrecto", "", ""},
        {"other capitals", aceptar, u"ANA", u"CLAVE", Entrada::dentro, "", entrada, "ANA"},
        {"new, empty name", nuevo, u"", u"clave", Entrada::rechazada,
         a1252("Introduzca un nombre y una contraseña."), "", ""},
        {"new, empty password", nuevo, u"luis", u"", Entrada::rechazada,
         a1252("Introduzca un nombre y una contraseña."), "", ""},
        {"new, taken", nuevo, u"Ana", u"otra", Entrada::rechazada, taken, "", ""},
        {"new, backslash", nuevo, u"a\\b", u"clave", Entrada::rechazada,
         a1252("El nombre de usuario no puede estar vacío ni contener el carácter \"\\\"."), "", ""},
        {"Cyrillic name", aceptar, u"анна", u"clave", Entrada::rechazada, ajeno, "", ""},
        {"emoji password", aceptar, u"ana", u"clave\U0001F600", Entrada::rechazada, ajeno, "", ""},
        {"new, Cyrillic name", nuevo, u"анна", u"clave", Entrada::rechazada, ajeno, "", ""},
        {"new, emoji password", nuevo, u"luis", u"\U0001F600", Entrada::rechazada, ajeno, "", ""},
        {"new, lone surrogate", nuevo, u"luis", std::u16string(1, u'\xD83D'), Entrada::rechazada, ajeno, "",
         ""},
        {"new", nuevo, u"Luis", u"clave", Entrada::dentro, "", alta, "Luis"},
    };
    for (const auto& c : casos) {
        // A new environment for every case, so that the account made by one cannot turn up in the
        // next.
        EntornoAcceso e;
        // The inner parentheses are required: a call binds tighter than the .* operator.
        const auto r = (e.acceso.*c.boton)(c.usuario, c.clave);
        EXPECT_EQ(r.estado, c.entrada) << c.nombre;
        EXPECT_EQ(r.mensaje, c.mensaje) << c.nombre;
        EXPECT_EQ(e.pantalla.hechos, c.hechos) << c.nombre;
        EXPECT_EQ(e.estado.usuario, c.dentro) << c.nombre;
        // The lesson shows where the session came from: 0 when nobody got in, 1 for the account
        // just created, 4 for Ana's stored profile.
        EXPECT_EQ(e.estado.leccion, c.dentro.empty() ? 0 : c.hechos == alta ? 1 : 4) << c.nombre;
        // Nothing but Ana and the user the case creates is in the store.
        Transaccion t(e.almacen, Transaccion::lectura);
        // With false, OpenKey only looks and creates nothing. The key is sought as luis although
        // the case typed Luis, so the lookup ignores capitals as well.
        EXPECT_EQ(e.almacen.OpenKey(rutausuario("luis"), false), c.hechos == alta) << c.nombre;
        EXPECT_FALSE(e.almacen.OpenKey(rutausuario("?"), false)) << c.nombre;
        EXPECT_FALSE(e.almacen.OpenKey(rutausuario("????"), false)) << c.nombre;
    }
}

TEST(AccesoUsuario, unperfildanadonoentra) {
    EntornoAcceso e;
    Transaccion t(e.almacen, Transaccion::escritura);
    // WriteString acts on the key opened last, so Ana's key has to be opened first.
    e.almacen.OpenKey(rutausuario("ana"), false);
    // The size is normally read as an integer; storing it as text makes reading the profile fail
    // although name and password are right.
    e.almacen.WriteString(a1252("tamaño"), "12");
    // Without this the change would be dropped and the sign-in would find an undamaged profile.
    t.confirmar();
    const auto r = e.acceso.Button1Click(u"ana", u"clave");
    // A damaged profile is fallida, not rechazada: the password was not at fault. The screen and
    // the user name stay untouched, so nobody is left half signed in.
    EXPECT_EQ(r.estado, Entrada::fallida);
    // The hexadecimal escape ends before the o, which is no hexadecimal digit; the byte F1 is the
    // ñ in Windows-1252.
    EXPECT_EQ(r.mensaje, "Invalid data type for 'tama\xF1o'");
    EXPECT_EQ(e.pantalla.hechos, "");
    EXPECT_EQ(e.estado.usuario, "");
}

TEST(AccesoUsuario, cerrarycambiarusuario) {
    EntornoAcceso e;
    EXPECT_EQ(e.acceso.textocerrar(), "Cerrar programa");
    e.acceso.cerrar();  // nobody signed in: the program ends
    EXPECT_EQ(e.pantalla.hechos, "terminar;");

    e.acceso.Button1Click(u"ana", u"clave");
    EXPECT_EQ(e.acceso.textocerrar(), "Cerrar");
    // Drops the calls of the sign-in, so that the later check sees only what cerrar does.
    e.pantalla.hechos.clear();
    // Switching: a wrong password, then "Cerrar", and Ana is still the one whose results are stored.
    const auto r = e.acceso.Button1Click(u"luis", u"x");
    EXPECT_EQ(r.estado, Entrada::rechazada);
    EXPECT_EQ(r.mensaje, "Usuario Incorrecto");
    e.acceso.cerrar();
    // With somebody signed in, cerrar just hides the sign-in screen; the program goes on.
    EXPECT_EQ(e.pantalla.hechos, "ocultar;");
    EXPECT_EQ(e.estado.usuario, "ana");
    // Storing a result under lesson 4 and finding 33 in Ana's key proves that the failed switch
    // left her as the owner of new results.
    e.estado.aciertos = 33;
    EXPECT_EQ(e.perfil.guardarresultado(4).estado, Escritura::escrita);
    Transaccion t(e.almacen, Transaccion::lectura);
    ASSERT_TRUE(e.almacen.OpenKey(rutaleccion("ana", 4), false));
    EXPECT_EQ(e.almacen.ReadInteger("aciertos"), 33);
}

class AvisoPrueba : public AvisoPerfil {
  public:
    void mostrarerror(const std::string& mensaje) override { mensajes += mensaje + ";"; }
    std::string mensajes;
};

TEST(DestinoPerfil, lospuertosguardanyavisan) {
    EntornoAcceso e;
    AvisoPrueba aviso;
    DestinoPerfil destino(e.perfil, aviso);
    // The calls go through the two interfaces rather than the class itself, as a caller that knows
    // only one of them would make them.
    DestinoResultado& resultado = destino;
    DestinoPreferencias& preferencias = destino;
    e.acceso.Button1Click(u"ana", u"clave");
    e.estado.aciertos = 7;
    e.estado.tamano = 20;
    resultado.guardarresultado(2);
    preferencias.guardarpreferencias();
    EXPECT_EQ(aviso.mensajes, "");
    {
        // The braces end this read transaction before the failing store is tried below.
        Transaccion t(e.almacen, Transaccion::lectura);
        ASSERT_TRUE(e.almacen.OpenKey(rutaleccion("ana", 2), false));
        EXPECT_EQ(e.almacen.ReadInteger("aciertos"), 7);
        // Opening a second key moves the reads to it: hits lie under the lesson, the letter size
        // under the user.
        ASSERT_TRUE(e.almacen.OpenKey(rutausuario("ana"), false));
        EXPECT_EQ(e.almacen.ReadInteger(a1252("tamaño")), 20);
    }

    // A profile file that cannot be made: its folder's place holds a file.
    std::ofstream(e.carpeta.fichero("ocupado")) << "x";
    ProfileStore imposible(e.carpeta.fichero("ocupado/perfiles.sqlite3"));
    // Shares the session in which Ana is signed in, so the only obstacle to saving is the file.
    Perfil perfilimposible(imposible, e.estado);
    DestinoPerfil sinfichero(perfilimposible, aviso);
    sinfichero.guardarresultado(2);
    // The text ends in one semicolon, added by AvisoPrueba, so the failure was announced exactly
    // once.
    EXPECT_EQ(aviso.mensajes, a1252("No se puede usar el archivo de perfiles \"") +
                                  e.carpeta.fichero("ocupado") +
                                  a1252("/perfiles.sqlite3\": no se puede crear su carpeta. El archivo se ha "
                                        "dejado como estaba.;"));
}

}  // namespace
