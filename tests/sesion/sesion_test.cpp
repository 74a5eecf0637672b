#include "sesion/sesion.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lessons/golpesteclas.h"
#include "profile/rutas.h"
#include "sesion/vistasgrabadas.h"

namespace {

using Llamadas = std::vector<std::string>;

// What a new sign-in of the learner reads back from the profile file.
SessionState leidoalentrar(ProfileStore& almacen, const char* nombre = "ana", const char* clave = "clave") {
    struct MenuMudo : MenuPreferencias {
        void marcardificultad(std::int32_t) override {}
        void Desactivar2Click() override {}
        void Activar1Click() override {}
        void Desactivar1Click() override {}
        void marcaropcion(Opcion, bool) override {}
    } menu;
    SessionState estado;
    Perfil perfil(almacen, estado);
    EXPECT_EQ(perfil.leerperfil(nombre, clave, menu).estado, Acceso::dentro);
    return estado;
}

// Lesson 1's exercise, started as "Iniciar" does, and three keys typed at the main window: two hits
// on "as" and one miss.
void teclear(Sesion& sesion) {
    sesion.explicacion.Button3Click();
    for (char c : std::string("asx")) sesion.FormKeyPress(c);
}

// The key whose place the next-key guide outlines on the keyboard; 0 for none.
std::uint16_t teclamarcada(const SiguienteGrabado& teclado) {
    if (!teclado.marcas.tecla) return 0;
    const Rectangulo& m = *teclado.marcas.tecla;
    for (std::uint16_t vk = 1; vk < 256; ++vk) {
        const auto r = rectangulotecla(vk);
        if (r && r->left == m.left && r->top == m.top && r->right == m.right && r->bottom == m.bottom)
            return vk;
    }
    return 0;
}

// The next-key guide moves from a dead accent's key to the letter as soon as the accent's key goes
// down (or, when an input method kept the press to itself, comes up), and to the next character
// once the composed letter is judged.
TEST(Sesion, laguiasiguienteavanzaconlasteclas) {
    enum class Evento { baja, sube, teclea };
    struct Paso {
        Evento evento;
        std::uint16_t vk;  // or the typed character, for teclea
        std::uint16_t marcada;
    };
    struct Caso {
        const char* nombre;
        std::vector<Paso> pasos;
    };
    const std::uint16_t agudo = vkagudo, a = 65;
    const Caso casos[] = {
        {"the accent's key goes down, then the letter's",
         {{Evento::baja, agudo, a},
          {Evento::sube, agudo, a},
          {Evento::baja, a, a},
          {Evento::teclea, 0xE1, vkespacio},
          {Evento::sube, a, vkespacio}}},
        {"an input method keeps the accent's press: its release moves the guide",
         {{Evento::sube, agudo, a}, {Evento::baja, a, a}, {Evento::teclea, 0xE1, vkespacio}}},
        {"another key going down does not move it", {{Evento::baja, a, agudo}, {Evento::sube, a, agudo}}},
    };
    for (const Caso& c : casos) {
        SesionGrabada s;
        s.entrar();
        s.sesion.opcionClick(Opcion::siguientetecla);
        s.ventanaejercicio.textovisible = true;
        s.sesion.cargarfichero(s.carpeta.escribir("acento.txt", "\xE1 b"));
        ASSERT_EQ(teclamarcada(s.siguienteteclado), agudo) << c.nombre;
        for (std::size_t i = 0; i < c.pasos.size(); ++i) {
            Paso p = c.pasos[i];
            char tecla = static_cast<char>(p.vk);
            switch (p.evento) {
                case Evento::baja:
                    s.sesion.FormKeyDown(p.vk, 0);
                    break;
                case Evento::sube:
                    s.sesion.FormKeyUp(p.vk, 0);
                    break;
                case Evento::teclea:
                    s.sesion.FormKeyPress(tecla);
                    break;
            }
            EXPECT_EQ(teclamarcada(s.siguienteteclado), p.marcada) << c.nombre << ", step " << i;
        }
    }
}

TEST(Sesion, formaerroresseguardaconlaspreferenciasyllegaaltexto) {
    SesionGrabada s;
    s.entrar();
    EXPECT_EQ(s.principal.formaerrores, false);  // a new profile reads it as off, and the menu says so
    for (const bool marcada : {true, false, true}) {
        s.sesion.opcionClick(Opcion::formaerrores);
        EXPECT_EQ(s.sesion.estado.formaerrores, marcada);
        EXPECT_EQ(s.principal.formaerrores, marcada);
        EXPECT_EQ(s.texto.formaerrores, marcada);
        EXPECT_EQ(leidoalentrar(s.sesion.almacen).formaerrores, marcada);
        EXPECT_FALSE(s.sesion.estado.siguientetecla);
    }
    EXPECT_TRUE(s.principal.errores.empty());
}

// Dictation follows the engine: the first word as the exercise starts, each word as the cursor
// reaches it, the character that was due after an error; turned off, nothing more is said.
TEST(Sesion, eldictadodicelapalabrasiguienteyelcaracteresperado) {
    SesionGrabada s;
    s.entrar();
    EXPECT_EQ(s.principal.dictado, false);  // a new profile reads it as off, and the menu says so
    s.sesion.opcionClick(Opcion::dictado);
    EXPECT_EQ(s.principal.dictado, true);
    EXPECT_EQ(leidoalentrar(s.sesion.almacen).dictado, true);
    EXPECT_EQ(s.locutor.preparados, 1);
    s.ventanaejercicio.textovisible = true;
    s.sesion.cargarfichero(s.carpeta.escribir("dictado.txt", "Ni\xF1o feo."));
    for (char c : std::string("Nixo ")) s.sesion.FormKeyPress(c);
    EXPECT_EQ(s.locutor.dichos, (std::vector<std::string>{"Niño", "eñe", "feo punto"}));
    s.sesion.opcionClick(Opcion::dictado);
    for (char c : std::string("fx")) s.sesion.FormKeyPress(c);
    EXPECT_EQ(s.locutor.dichos.size(), 3u);
    EXPECT_EQ(leidoalentrar(s.sesion.almacen).dictado, false);
    EXPECT_TRUE(s.principal.errores.empty());
}

TEST(Sesion, siguienteteclaseguardaconlaspreferencias) {
    SesionGrabada s;
    s.entrar();
    for (const bool marcada : {true, false, true}) {
        s.sesion.opcionClick(Opcion::siguientetecla);
        EXPECT_EQ(s.sesion.estado.siguientetecla, marcada);
        EXPECT_EQ(s.principal.siguientetecla, marcada);
        EXPECT_EQ(s.sesion.siguiente.activa(), marcada);
        EXPECT_EQ(leidoalentrar(s.sesion.almacen).siguientetecla, marcada);
    }
    EXPECT_TRUE(s.principal.errores.empty());
}

// Leaving a learner's exercise unfinished keeps its per-key figures: they go to that learner before
// the login window comes up or the program ends. While the help is open the program does not end,
// and the figures wait for the next store.
TEST(Sesion, salirdelejercicioguardasuscifrasporteclaantes) {
    struct Caso {
        const char* nombre;
        std::function<void(Sesion&)> orden;
        bool ayudaabierta;
        Llamadas llamadas;
        bool guardadas;
    };
    const Caso casos[] = {
        {"Cambiar Usuario", [](Sesion& s) { s.cambiarusuario(); }, false, {"inicio.mostrar"}, true},
        {"Nuevo Usuario",
         [](Sesion& s) { s.nuevousuario(); },
         false,
         {"inicio.mostrar", "inicio.vaciarcajas"},
         true},
        {"Salir",
         [](Sesion& s) { s.terminarprograma(); },
         false,
         {"principal.borrarayuda", "principal.salir"},
         true},
        {"Salir with the help open",
         [](Sesion& s) { s.terminarprograma(); },
         true,
         {"principal.borrarayuda"},
         false},
    };
    for (const Caso& c : casos) {
        SesionGrabada s;
        s.entrar();
        s.principal.ayudaborrable = !c.ayudaabierta;
        teclear(s.sesion);
        s.registro.llamadas.clear();
        c.orden(s.sesion);
        EXPECT_EQ(s.registro.llamadas, c.llamadas) << c.nombre;
        const CuentaTeclas guardadas = s.sesion.perfil.leerteclas().estado;
        EXPECT_EQ(guardadas.intentos('a'), c.guardadas ? 1u : 0u) << c.nombre;
        EXPECT_EQ(guardadas.intentos('d'), c.guardadas ? 1u : 0u) << c.nombre;
        EXPECT_EQ(guardadas.errores('d'), c.guardadas ? 1u : 0u) << c.nombre;
        EXPECT_EQ(s.sesion.cuenta.vacia(), c.guardadas) << c.nombre;
    }
}

// A sign-in hides the login window, gives the keyboard to the exercise window (the active window
// hides) and then to the main window, and shows the exercise text on the learner's background.
TEST(Sesion, entrarpasaelteclado) {
    struct Caso {
        const char* nombre;
        std::function<Resultado<Entrada>(AccesoUsuario&)> boton;
    };
    const Caso casos[] = {
        {"&Nuevo usuario", [](AccesoUsuario& a) { return a.Button2Click(u"luis", u"clave"); }},
        {"&Aceptar", [](AccesoUsuario& a) { return a.Button1Click(u"ana", u"clave"); }},
    };
    for (const Caso& c : casos) {
        SesionGrabada s;
        s.entrar();
        s.sesion.estado.colorpanel = rgb(1, 2, 3);
        s.sesion.destino.guardarpreferencias();
        s.texto.fondo = 0;
        EXPECT_EQ(c.boton(s.sesion.acceso).estado, Entrada::dentro) << c.nombre;
        EXPECT_EQ(s.registro.llamadas,
                  (Llamadas{"inicio.ocultar", "ejercicio.darfoco", "principal.darfoco", "principal.sinaula"}))
            << c.nombre;
        EXPECT_EQ(s.texto.fondo, s.sesion.estado.colorpanel) << c.nombre;
    }
}

// The main window's keys turn the pages of the signed-in learner's lesson, and Enter starts it
// without being judged: the first key typed after it is the first of the exercise.
TEST(Sesion, lasteclasdelprincipalpasanlaspaginaseiniciar) {
    SesionGrabada s;
    s.entrar();
    for (std::uint16_t vk : {39, 39, 37}) s.sesion.FormKeyDown(vk, 0);
    EXPECT_EQ(s.sesion.explicacion.pagina(), 1);
    char intro = '\r', a = 'a';
    s.sesion.FormKeyPress(intro);
    EXPECT_TRUE(s.sesion.ejercicioactivo);
    EXPECT_EQ(s.sesion.estado.errores, 0);
    s.sesion.FormKeyPress(a);
    EXPECT_EQ(s.sesion.estado.aciertos, 1);
    std::uint16_t derecha = 39;
    s.sesion.FormKeyDown(derecha, 0);
    EXPECT_EQ(s.sesion.explicacion.pagina(), 1);
}

// A restored backup's preferences reach the menus and the exercise text's background at once; a
// refused file changes nothing on screen.
TEST(Sesion, restaurarmuestraloqueseharestaurado) {
    struct Caso {
        const char* nombre;
        bool copia;  // false: a file that is no backup
        Restauracion estado;
        Color fondo;
        std::int32_t dificultad;
    };
    const Color delacopia = rgb(10, 20, 30), posterior = rgb(200, 210, 220);
    const Caso casos[] = {
        {"a backup", true, Restauracion::restaurada, delacopia, 3},
        {"another file", false, Restauracion::rechazada, posterior, 1},
    };
    for (const Caso& c : casos) {
        SesionGrabada s;
        CarpetaTemporal fuera;
        s.entrar();
        s.sesion.estado.colorpanel = delacopia;
        s.sesion.elegirdificultad(3);
        const std::string copia = fuera.fichero("copia.sqlite3");
        ASSERT_EQ(s.sesion.perfil.copiarseguridad(copia).estado, Escritura::escrita) << c.nombre;
        s.sesion.estado.colorpanel = posterior;
        s.sesion.elegirdificultad(1);
        s.texto.fondo = posterior;

        const auto r = s.sesion.restaurarcopia(c.copia ? copia : fuera.escribir("notas.txt", "no"));
        EXPECT_EQ(r.estado, c.estado) << c.nombre;
        EXPECT_EQ(s.texto.fondo, c.fondo) << c.nombre;
        EXPECT_EQ(s.principal.dificultad, c.dificultad) << c.nombre;
    }
}

}  // namespace
