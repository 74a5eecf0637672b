/*
 * Checks the key sounds from the choice of clip up to the three sound modes: 0 silent, 1 a spoken
 * letter, 2 a click. The first tests call clipsonido directly with a mode and a Windows-1252 byte.
 * The rest drive ModosSonido through a fixture whose view, preferences and player only record, all
 * around one shared SessionState. A command sets sonido, then the marks, the visible button, the
 * saves and the player's preparations are compared with it.
 */
#include "app/sonidos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "texto/texto1252.h"

namespace {

TEST(ClipSonido, letrahablada) {
    struct Caso {
        const char* tecla;  // UTF-8, one character
        const char* clip;
    };
    // Both cases of a letter share the clip named by its capital, and ñ and Ñ share NX; the other
    // keys here click. "@", "[", "`" and "{" sit just outside A to Z and a to z, so a range one
    // too wide is caught.
    const Caso casos[] = {
        {"a", "A"},     {"A", "A"},    {"z", "Z"},    {"Z", "Z"},    {"m", "M"},    {"ñ", "NX"},
        {"Ñ", "NX"},    {"5", "CLIC"}, {"é", "CLIC"}, {" ", "CLIC"}, {"ç", "CLIC"}, {"\r", "CLIC"},
        {"\b", "CLIC"}, {"@", "CLIC"}, {"[", "CLIC"}, {"`", "CLIC"}, {"{", "CLIC"}, {"ÿ", "CLIC"},
    };
    for (const Caso& c : casos) {
        const std::string tecla = a1252(c.tecla);
        // An accented letter takes two bytes in UTF-8. This makes sure the conversion left one, so
        // tecla[0] is the whole character.
        ASSERT_EQ(tecla.size(), 1u) << c.tecla;
        EXPECT_EQ(clipsonido(1, tecla[0]), c.clip) << c.tecla;
    }
}

TEST(ClipSonido, clicotodoosilencio) {
    // The counter is an int because a char could not reach 256 and the loop would not end. Where
    // char is signed, bytes from 128 up arrive as negative values and must give the same answers.
    for (int b = 0; b < 256; ++b) {
        const char tecla = static_cast<char>(b);
        EXPECT_EQ(clipsonido(2, tecla), "CLIC") << b;
        EXPECT_FALSE(clipsonido(0, tecla)) << b;
    }
}

TEST(ClipSonido, cadaclipelegidoexiste) {
    // A clip chosen for a byte must be in this list. Mode 0 is left out because it gives no clip
    // to dereference.
    const auto& nombres = nombresclips();
    for (int b = 0; b < 256; ++b)
        for (std::int32_t modo : {1, 2})
            EXPECT_NE(std::find(nombres.begin(), nombres.end(), *clipsonido(modo, static_cast<char>(b))),
                      nombres.end());
}

// The maps hold only what has been set, so three entries in each show that a command touched every
// mark and every button.
struct VistaSonidoPrueba : VistaSonido {
    std::map<MandoSonido, bool> marcas;
    std::map<BotonSonido, bool> visibles;

    void marcar(MandoSonido mando, bool marcado) override { marcas[mando] = marcado; }
    void verboton(BotonSonido boton, bool visible) override { visibles[boton] = visible; }

    // Throws until some mode has been set, because the map starts empty. A test must run a mode
    // command before it presses the visible button.
    BotonSonido botonvisible() const {
        for (const auto& [boton, visible] : visibles)
            if (visible) return boton;
        throw std::logic_error("no sound button visible");
    }
};

struct PreferenciasPrueba : DestinoPreferencias {
    std::vector<std::int32_t> guardados;  // sonido at each store
    const SessionState* estado = nullptr;
    void guardarpreferencias() override { guardados.push_back(estado->sonido); }
};

struct ReproductorPrueba : ReproductorClips {
    std::vector<std::string> oidos;
    int preparados = 0;
    void reproducir(std::string_view clip) override { oidos.emplace_back(clip); }
    void preparar() override { ++preparados; }
};

class ModosSonidoPrueba : public ::testing::Test {
  protected:
    // guardarpreferencias reads through this pointer, so it is set before any command can save.
    ModosSonidoPrueba() { preferencias.estado = &estado; }

    // Presses the button the learner would see, so what each click does depends on the button the
    // last command left visible.
    void pulsarbotonvisible() {
        switch (vista.botonvisible()) {
            case BotonSonido::SpeedButton15:
                modos.SpeedButton15Click();
                break;
            case BotonSonido::SpeedButton16:
                modos.SpeedButton16Click();
                break;
            case BotonSonido::SpeedButton17:
                modos.SpeedButton17Click();
                break;
        }
    }

    SessionState estado;
    VistaSonidoPrueba vista;
    PreferenciasPrueba preferencias;
    ReproductorPrueba reproductor;
    // Declared last so that the four objects it is given are built before it.
    ModosSonido modos{estado, vista, preferencias, reproductor};
};

TEST_F(ModosSonidoPrueba, cadamandomarcaloyunsoloboton) {
    using enum MandoSonido;
    using enum BotonSonido;
    struct Caso {
        void (ModosSonido::*mando)();
        MandoSonido marcado;
        BotonSonido visible;
        std::int32_t sonido;
    };
    // The number in the name is not the mode: Desactivar1 is the click, mode 2, and Desactivar2 is
    // silence, mode 0.
    const Caso casos[] = {
        {&ModosSonido::Desactivar1Click, Desactivar1, SpeedButton17, 2},
        {&ModosSonido::Activar1Click, Activar1, SpeedButton15, 1},
        {&ModosSonido::Desactivar2Click, Desactivar2, SpeedButton16, 0},
    };
    for (const Caso& c : casos) {
        (modos.*c.mando)();
        EXPECT_EQ(estado.sonido, c.sonido);
        ASSERT_EQ(vista.marcas.size(), 3u);
        for (const auto& [mando, marcado] : vista.marcas) EXPECT_EQ(marcado, mando == c.marcado) << c.sonido;
        ASSERT_EQ(vista.visibles.size(), 3u);
        for (const auto& [boton, visible] : vista.visibles)
            EXPECT_EQ(visible, boton == c.visible) << c.sonido;
        EXPECT_EQ(preferencias.guardados.back(), c.sonido) << "stored after sonido is set";
    }
    EXPECT_EQ(preferencias.guardados.size(), 3u);
}

TEST_F(ModosSonidoPrueba, tresclicsdelbotonvuelvenalprimermodoyguardancadavez) {
    modos.Activar1Click();
    // Drops the 1 that Activar1Click has just saved, leaving only the saves made by the button.
    preferencias.guardados.clear();
    // From mode 1 the view shows SpeedButton15, which leads to 2; SpeedButton17 then leads to 0
    // and SpeedButton16 back to 1, hence the saves 2, 0, 1.
    for (int i = 0; i < 3; ++i) pulsarbotonvisible();
    EXPECT_EQ(estado.sonido, 1);
    EXPECT_EQ(vista.botonvisible(), BotonSonido::SpeedButton15);
    EXPECT_EQ(preferencias.guardados, (std::vector<std::int32_t>{2, 0, 1}));
}

// A mode that sounds has the player get ready, whether it came from the menu or the tool bar: a
// learner who starts silent and turns the sound on with the button hears the next key.
TEST_F(ModosSonidoPrueba, unmodoquesuenapreparaelreproductor) {
    struct Caso {
        const char* nombre;
        std::function<void()> mando;
        bool prepara;
    };
    const Caso casos[] = {
        {"Sonido Letra", [&] { modos.Activar1Click(); }, true},
        {"Sonido Tecla", [&] { modos.Desactivar1Click(); }, true},
        {"Desactivar", [&] { modos.Desactivar2Click(); }, false},
        {"the tool bar's button, from silence", [&] { pulsarbotonvisible(); }, true},
    };
    for (const Caso& c : casos) {
        // Each case starts from silence, and the counter is cleared afterwards so that only the
        // command under test is counted. From silence the visible button is SpeedButton16, which
        // turns on mode 1.
        modos.Desactivar2Click();
        reproductor.preparados = 0;
        c.mando();
        EXPECT_EQ(reproductor.preparados, c.prepara ? 1 : 0) << c.nombre;
    }
}

TEST_F(ModosSonidoPrueba, pistadelbotonsegunelmodo) {
    modos.Desactivar2Click();
    EXPECT_EQ(modos.pistaSpeedButton15(), a1252("Activa el sonido de la pulsación"));
    for (auto mando : {&ModosSonido::Activar1Click, &ModosSonido::Desactivar1Click}) {
        (modos.*mando)();
        EXPECT_EQ(modos.pistaSpeedButton15(), a1252("Desactiva el sonido de la pulsación"));
    }
    // The ó counts as one byte; in UTF-8 the length would be 36.
    EXPECT_EQ(modos.pistaSpeedButton15().size(), 35u);
}

TEST_F(ModosSonidoPrueba, sonartecladelmodoactual) {
    const std::string ene = a1252("ñ");
    modos.Activar1Click();
    modos.sonartecla('b');
    modos.sonartecla(ene[0]);
    modos.Desactivar1Click();
    modos.sonartecla('b');
    modos.Desactivar2Click();
    modos.sonartecla('b');
    // Five keys are not all heard: mode 1 speaks B and NX, mode 2 clicks, and the key pressed in
    // silence adds nothing.
    EXPECT_EQ(reproductor.oidos, (std::vector<std::string>{"B", "NX", "CLIC"}));
}

}  // namespace
