#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sesion/preferencias.h"
#include "sesion/sessionstate.h"

// The key sound: a spoken letter or a click for every typed character, and the three commands
// of the "&Sonido" menu that choose it.

// The 28 built-in clips.
const std::array<std::string_view, 28>& nombresclips();

// The clip that character `tecla` (Windows-1252) plays in sound mode `sonido`; empty: silence.
std::optional<std::string_view> clipsonido(std::int32_t sonido, char tecla);

// Plays a built-in clip by name without waiting; a new clip stops the one still playing.
class ReproductorClips {
  public:
    virtual ~ReproductorClips() = default;
    virtual void reproducir(std::string_view clip) = 0;
    // A sound mode will play clips from now on: a player that loads its clips gets ready, so that
    // the first keystroke does not wait for it. Asking again changes nothing.
    virtual void preparar() {}
};

enum class MandoSonido {
    Activar1,
    Desactivar1,
    Desactivar2
};  // "Sonido Letra", "Sonido Tecla", "Desactivar"
enum class BotonSonido { SpeedButton15, SpeedButton16, SpeedButton17 };

// The menu items and tool buttons of the main window that show the sound mode.
class VistaSonido {
  public:
    virtual ~VistaSonido() = default;
    virtual void marcar(MandoSonido mando, bool marcado) = 0;  // the menu item's check mark
    virtual void verboton(BotonSonido boton, bool visible) = 0;
};

// Each command sets `sonido` (0, 1, 2), shows it in the menu and the tool bar, stores the
// preferences, and has the player get ready for a mode that sounds.
// The hint of the sound button in mode `sonido` (Windows-1252): it says what sounding does, on or off.
const std::string& pistasonido(std::int32_t sonido);

class ModosSonido {
  public:
    ModosSonido(SessionState& estado, VistaSonido& vista, DestinoPreferencias& preferencias,
                ReproductorClips& reproductor);

    void Activar1Click();
    void Desactivar1Click();
    void Desactivar2Click();

    // The three buttons share one place; only the one of the current mode is visible.
    void SpeedButton15Click() { Desactivar1Click(); }
    void SpeedButton16Click() { Activar1Click(); }
    void SpeedButton17Click() { Desactivar2Click(); }

    // The hint SpeedButton15 shows, Windows-1252.
    const std::string& pistaSpeedButton15() const;

    // Sounds a typed character in the current mode.
    void sonartecla(char tecla);

  private:
    void ponermodo(MandoSonido mando, BotonSonido boton, std::int32_t sonido);

    SessionState& estado;
    VistaSonido& vista;
    DestinoPreferencias& preferencias;
    ReproductorClips& reproductor;
};
