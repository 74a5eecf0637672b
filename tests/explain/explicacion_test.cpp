/*
 * Drives Explicacion, the pages shown before an exercise, against recording doubles of the panel,
 * the exercise start and the game. Ventana wires them to one SessionState and one ejercicioactivo
 * flag, which Explicacion and the recorded start both work on. A test enters a lesson, presses
 * buttons or keys, and then reads what the doubles recorded; compruebapagina compares the whole
 * panel with the catalogue's page. A lesson has to be entered before its buttons and keys mean
 * anything.
 */
#include "explain/explicacion.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "explain/catalogo.h"
#include "lessons/puertosmotor.h"
#include "texto/texto1252.h"

namespace {

using C = ControlExplicacion;

// The exercise window as the explanation leaves it: what is shown, where the marks stand,
// the page text and the focus. Controls start as the window's design has them.
struct PanelGrabado : PanelExplicacion {
    // Memo1 is the one control that starts visible, so hiding it on entry has to be a real call; a
    // control missing from the map counts as hidden.
    std::map<C, bool> visible{{C::Memo1, true}};
    // Holds only controls that were moved: reading one that never was with at() throws and fails
    // the test.
    std::map<C, Punto> posiciones;
    std::string texto;
    std::optional<C> foco;

    void mostrar(C control, bool v) override { visible[control] = v; }
    void mover(C control, Punto p) override { posiciones[control] = p; }
    void ponertexto(const std::string& t) override { texto = t; }
    void darfoco(C control) override { foco = control; }

    // Uses find because operator[] would insert an entry and cannot be called on a const panel.
    bool ve(C control) const {
        const auto it = visible.find(control);
        return it != visible.end() && it->second;
    }
};

// Sets the window's own flag through the reference, as a started exercise would, so tests can see
// that entering a lesson clears it again.
struct ArranqueGrabado : ArranqueEjercicio {
    bool& ejercicioactivo;
    std::vector<std::int32_t> lecciones;
    explicit ArranqueGrabado(bool& activo) : ejercicioactivo(activo) {}
    void iniciarejercicio(std::int32_t leccion) override {
        lecciones.push_back(leccion);
        ejercicioactivo = true;
    }
};

// Only counts the ends and leaves modojuego alone, so a test that finds modojuego cleared knows
// that this double did not do it.
struct JuegoGrabado : JuegoTeclas {
    int fines = 0;
    void teclajuego(char) override {}
    void finjuego() override { ++fines; }
};

// The order of the members matters: explicacion is built last, from the ones above it, and
// arranque refers to ejercicioactivo. A copy's arranque would still write to the flag of the
// window it was copied from, so each test builds its window in place.
struct Ventana {
    SessionState estado;
    PanelGrabado panel;
    // Starts true so that entering a lesson has something to switch off.
    bool ejercicioactivo = true;
    ArranqueGrabado arranque{ejercicioactivo};
    JuegoGrabado juego;
    Explicacion explicacion{estado, panel, arranque, juego, ejercicioactivo};

    // Puts the lesson into the session state before showing it, so that the state and the argument
    // agree.
    void entrar(std::int32_t leccion) {
        estado.leccion = leccion;
        explicacion.mostrarexplicacion(leccion);
    }
};

// Added to every page but the last; the leading space separates it from the page's own text.
const std::string fraseavance = a1252(" Pulsa el botón --> para avanzar página.");

// Takes only lessons 1 to 20 and pages that exist. It also checks what must be hidden, so anything
// left over from an exercise, a game or the title is caught.
void compruebapagina(const Ventana& v, std::int32_t leccion, std::int32_t pagina) {
    // Puts the lesson and page into each failure message, as the same checks run from many loops.
    SCOPED_TRACE(testing::Message() << "lesson " << leccion << ", page " << pagina);
    const PaginaExplicacion& esperada = paginaexplicacion(leccion, pagina);
    const bool ultima = pagina == numpaginas(leccion) - 1;
    EXPECT_EQ(v.explicacion.pagina(), pagina);
    EXPECT_EQ(v.panel.texto, ultima ? esperada.texto : esperada.texto + fraseavance);
    EXPECT_EQ(v.panel.texto.ends_with(fraseavance), !ultima);
    for (C control : {C::pexplicacion, C::lexplicacion, C::imanoi, C::imanod, C::iteclado, C::Button3,
                      C::Button4, C::Button5})
        EXPECT_TRUE(v.panel.ve(control)) << static_cast<int>(control);
    EXPECT_FALSE(v.panel.ve(C::Image12));
    EXPECT_FALSE(v.panel.ve(C::Memo1));
    EXPECT_FALSE(v.panel.ve(C::pjuego));
    EXPECT_EQ(v.panel.ve(C::iflecha), esperada.marcas.has_value());
    EXPECT_EQ(v.panel.ve(C::icuadro), esperada.marcas.has_value());
    // Positions matter only while the marks show; on a page without marks they may keep those of
    // an earlier page.
    if (esperada.marcas) {
        EXPECT_EQ(v.panel.posiciones.at(C::iflecha).left, esperada.marcas->flecha.left);
        EXPECT_EQ(v.panel.posiciones.at(C::iflecha).top, esperada.marcas->flecha.top);
        EXPECT_EQ(v.panel.posiciones.at(C::icuadro).left, esperada.marcas->cuadro.left);
        EXPECT_EQ(v.panel.posiciones.at(C::icuadro).top, esperada.marcas->cuadro.top);
    }
}

// Lesson 1 has 8 pages: seven clicks go from page 0 to 7, an eighth stays at 7, seven go back to 0
// and one more stays there. A lesson of one page gets just the two extra clicks. One window serves
// all the lessons, so each starts with what the previous one left.
TEST(Explicacion, recorrecadaleccionenambossentidos) {
    Ventana v;
    for (std::int32_t leccion = 1; leccion <= 20; ++leccion) {
        v.entrar(leccion);
        EXPECT_FALSE(v.ejercicioactivo);
        const std::int32_t n = numpaginas(leccion);
        compruebapagina(v, leccion, 0);
        for (std::int32_t pagina = 1; pagina < n; ++pagina) {
            v.explicacion.Button4Click();
            compruebapagina(v, leccion, pagina);
        }
        v.explicacion.Button4Click();  // past the last page: nothing changes
        compruebapagina(v, leccion, n - 1);
        for (std::int32_t pagina = n - 2; pagina >= 0; --pagina) {
            v.explicacion.Button5Click();
            compruebapagina(v, leccion, pagina);
        }
        v.explicacion.Button5Click();  // before the first page: nothing changes
        compruebapagina(v, leccion, 0);
    }
}

TEST(Explicacion, masalladeunextremonotocaniltextonilasmarcas) {
    Ventana v;
    v.entrar(1);
    v.explicacion.Button4Click();  // page 1, with marks
    // Values no page has: if either call below redrew the page, they would be overwritten.
    v.panel.texto = "puesto a mano";
    v.panel.posiciones[C::iflecha] = {1, 2};
    // Lesson 1 runs from page 0 to 7, so 8 is brought back to 7 and -3 up to 0.
    EXPECT_EQ(v.explicacion.mostrarpagina(1, 8), 7);
    EXPECT_EQ(v.explicacion.mostrarpagina(1, -3), 0);
    EXPECT_EQ(v.panel.texto, "puesto a mano");
    EXPECT_EQ(v.panel.posiciones.at(C::iflecha).left, 1);
    EXPECT_TRUE(v.panel.ve(C::iflecha));
    EXPECT_EQ(v.explicacion.pagina(), 1);  // only the buttons store the result
}

// Lesson 0 shows the title picture alone, with no buttons to turn pages or start an exercise.
TEST(Explicacion, leccioncerosoloeltitulo) {
    Ventana v;
    v.entrar(0);
    EXPECT_TRUE(v.panel.ve(C::pexplicacion));
    EXPECT_TRUE(v.panel.ve(C::Image12));
    for (C control : {C::Button3, C::Button4, C::Button5, C::lexplicacion, C::imanoi, C::imanod, C::iteclado,
                      C::iflecha, C::icuadro, C::Memo1, C::pjuego})
        EXPECT_FALSE(v.panel.ve(control)) << static_cast<int>(control);
    EXPECT_EQ(v.explicacion.pagina(), 0);
}

TEST(Explicacion, leccionfueradelcursopanelvacioconbotones) {
    for (std::int32_t leccion : {21, -1}) {
        SCOPED_TRACE(leccion);
        Ventana v;
        // Goes through the second page of lesson 3 first, so that the lesson out of range has a
        // page number, texts and pictures to clear.
        v.entrar(3);
        v.explicacion.Button4Click();
        v.entrar(leccion);
        for (C control : {C::Button3, C::Button4, C::Button5, C::pexplicacion})
            EXPECT_TRUE(v.panel.ve(control)) << static_cast<int>(control);
        for (C control :
             {C::Image12, C::lexplicacion, C::imanoi, C::imanod, C::iteclado, C::iflecha, C::icuadro})
            EXPECT_FALSE(v.panel.ve(control)) << static_cast<int>(control);
        // With no pages, neither button may move the number away from 0, not even to -1.
        v.explicacion.Button4Click();
        EXPECT_EQ(v.explicacion.pagina(), 0);
        v.explicacion.Button5Click();
        EXPECT_EQ(v.explicacion.pagina(), 0);
        EXPECT_FALSE(v.panel.ve(C::lexplicacion));
        // Iniciar passes the lesson on as it is, even outside the course; whoever starts the
        // exercise receives 21 or -1.
        v.explicacion.Button3Click();
        EXPECT_EQ(v.arranque.lecciones, std::vector<std::int32_t>{leccion});
    }
}

TEST(Explicacion, Iniciararrancalaleccionenlavista) {
    Ventana v;
    v.entrar(4);
    v.explicacion.Button4Click();
    v.explicacion.Button3Click();
    // Comparing the whole list also proves that the exercise was started once only.
    EXPECT_EQ(v.arranque.lecciones, std::vector<std::int32_t>{4});
    EXPECT_TRUE(v.ejercicioactivo);
    EXPECT_TRUE(v.panel.ve(C::Memo1));
    for (C control : {C::pjuego, C::lexplicacion, C::pexplicacion})
        EXPECT_FALSE(v.panel.ve(control)) << static_cast<int>(control);
    EXPECT_EQ(v.panel.foco, C::Memo1);
}

TEST(Explicacion, entrarotraleccionempiezaenlaprimerapagina) {
    Ventana v;
    v.entrar(5);
    // Four clicks reach page 4, which lesson 2 also has, so a page number carried over would show
    // up as a wrong page and not as one out of range.
    for (int i = 0; i < 4; ++i) v.explicacion.Button4Click();
    v.explicacion.Button3Click();
    v.entrar(2);
    EXPECT_FALSE(v.ejercicioactivo);
    compruebapagina(v, 2, 0);
    EXPECT_EQ(v.juego.fines, 0);  // no game was running
}

TEST(Explicacion, entrarunaleccionterminaeljuego) {
    Ventana v;
    v.entrar(1);
    // Set by hand because the recorded game never starts anything; together with the visible panel
    // it looks like a game in progress.
    v.estado.modojuego = true;  // the game panel is on display
    v.panel.visible[C::pjuego] = true;
    v.entrar(6);
    EXPECT_EQ(v.juego.fines, 1);
    EXPECT_FALSE(v.estado.modojuego);
    compruebapagina(v, 6, 0);
}

// Lesson 5 entered at page 2: each key and the page it leaves on display, or none when the key is
// not the pages' (a typed character, or a command with Alt or Ctrl held).
TEST(Explicacion, lasteclaspasanlaspaginas) {
    struct Caso {
        const char* tecla;
        std::uint16_t vk;
        std::uint8_t shift;
        // Empty when the key is not taken: teclaabajo must then return false and the page stay at
        // 2.
        std::optional<std::int32_t> pagina;
    };
    const Caso casos[] = {
        {"Right", 39, 0, 3},
        {"Next", 34, 0, 3},
        {"Left", 37, 0, 1},
        {"Prior", 33, 0, 1},
        {"Shift+Right", 39, ssShift, 3},
        {"Alt+Right", 39, ssAlt, std::nullopt},
        {"Ctrl+Left", 37, ssCtrl, std::nullopt},
        {"A", 65, 0, std::nullopt},
        {"space", 32, 0, std::nullopt},
    };
    for (const Caso& c : casos) {
        // A new window for each key, so every case starts from page 2 whatever the one before did.
        Ventana v;
        v.entrar(5);
        v.explicacion.Button4Click();
        v.explicacion.Button4Click();
        EXPECT_EQ(v.explicacion.teclaabajo(c.vk, c.shift), c.pagina.has_value()) << c.tecla;
        compruebapagina(v, 5, c.pagina.value_or(2));
    }
}

TEST(Explicacion, Intropulsainiciar) {
    Ventana v;
    v.entrar(4);
    // An ordinary character is left for others and starts nothing; only the carriage return acts
    // as the Iniciar button.
    EXPECT_FALSE(v.explicacion.teclapulsada('a'));
    EXPECT_TRUE(v.arranque.lecciones.empty());
    EXPECT_TRUE(v.explicacion.teclapulsada('\r'));
    EXPECT_EQ(v.arranque.lecciones, std::vector<std::int32_t>{4});
    EXPECT_EQ(v.panel.foco, C::Memo1);
}

// Where the pages are not on display the keys belong to the exercise, the game or nobody.
TEST(Explicacion, sinpaginasavistalasteclasnosonsuyas) {
    struct Caso {
        const char* vista;
        std::int32_t leccion;
        bool ejercicio, juego;
    };
    const Caso casos[] = {{"title", 0, false, false}, {"exercise", 3, true, false}, {"game", 3, false, true}};
    for (const Caso& c : casos) {
        Ventana v;
        v.entrar(c.leccion);
        // Set after entering, because entering a lesson clears both the exercise flag and the game
        // mode.
        v.ejercicioactivo = c.ejercicio;
        v.estado.modojuego = c.juego;
        // Key 39 is Right, which would turn lesson 3 to page 1 if its pages were on display.
        EXPECT_FALSE(v.explicacion.teclaabajo(39, 0)) << c.vista;
        EXPECT_FALSE(v.explicacion.teclapulsada('\r')) << c.vista;
        EXPECT_EQ(v.explicacion.pagina(), 0) << c.vista;
        EXPECT_TRUE(v.arranque.lecciones.empty()) << c.vista;
    }
}

}  // namespace
