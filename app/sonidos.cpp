/*
 * Chooses the clip for a typed character from the sound mode, and switches between the modes. The
 * three menu commands go through ponermodo, which updates the view, estado.sonido and the player.
 * sonartecla then reads the mode from estado at each keystroke and passes the player a clip name,
 * or nothing when the mode is silent.
 */
#include "app/sonidos.h"

#include "texto/texto1252.h"

namespace {

// The order matters: clipsonido uses a letter's distance from A as the index, and the last two
// entries are taken by position.
constexpr std::array<std::string_view, 28> clips = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",  "N",
    "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "NX", "CLIC",
};
constexpr std::string_view clipene = clips[26];
constexpr std::string_view clipclic = clips[27];

// Kept as char, like tecla, so the comparison holds whether the platform's char is signed or not.
constexpr char enemayuscula = '\xD1';  // Ñ in Windows-1252
constexpr char eneminuscula = '\xF1';  // ñ

}  // namespace

const std::array<std::string_view, 28>& nombresclips() {
    return clips;
}

std::optional<std::string_view> clipsonido(std::int32_t sonido, char tecla) {
    if (sonido == 2) return clipclic;
    if (sonido != 1) return std::nullopt;
    // 'C' - 'A' is 2, which gives clips[2], "C"; the lower case letter below reaches the same
    // clip.
    if (tecla >= 'A' && tecla <= 'Z') return clips[tecla - 'A'];
    if (tecla >= 'a' && tecla <= 'z') return clips[tecla - 'a'];
    if (tecla == enemayuscula || tecla == eneminuscula) return clipene;
    // Digits, spaces, signs and accented vowels have no spoken clip, so in letter mode they click.
    return clipclic;
}

ModosSonido::ModosSonido(SessionState& estado, VistaSonido& vista, DestinoPreferencias& preferencias,
                         ReproductorClips& reproductor)
    : estado(estado), vista(vista), preferencias(preferencias), reproductor(reproductor) {}

void ModosSonido::Activar1Click() {
    ponermodo(MandoSonido::Activar1, BotonSonido::SpeedButton15, 1);
}

void ModosSonido::Desactivar1Click() {
    ponermodo(MandoSonido::Desactivar1, BotonSonido::SpeedButton17, 2);
}

void ModosSonido::Desactivar2Click() {
    ponermodo(MandoSonido::Desactivar2, BotonSonido::SpeedButton16, 0);
}

void ModosSonido::ponermodo(MandoSonido mando, BotonSonido boton, std::int32_t sonido) {
    // Both loops visit every item, so one check mark and one button remain whatever was set
    // before. Clicking the visible button leads from mode 1 to 2, then to 0, and back to 1.
    for (MandoSonido m : {MandoSonido::Activar1, MandoSonido::Desactivar1, MandoSonido::Desactivar2})
        vista.marcar(m, m == mando);
    for (BotonSonido b : {BotonSonido::SpeedButton15, BotonSonido::SpeedButton16, BotonSonido::SpeedButton17})
        vista.verboton(b, b == boton);
    estado.sonido = sonido;
    // Silence needs no clips, so the player is not asked to get ready in mode 0.
    if (sonido != 0) reproductor.preparar();
    preferencias.guardarpreferencias();
}

const std::string& pistasonido(std::int32_t sonido) {
    // Static, because callers receive a reference that must outlive the call.
    static const std::string desactiva = a1252("Desactiva el sonido de la pulsación");
    static const std::string activa = a1252("Activa el sonido de la pulsación");
    return sonido != 0 ? desactiva : activa;
}

const std::string& ModosSonido::pistaSpeedButton15() const {
    return pistasonido(estado.sonido);
}

void ModosSonido::sonartecla(char tecla) {
    if (const auto clip = clipsonido(estado.sonido, tecla)) reproductor.reproducir(*clip);
}
