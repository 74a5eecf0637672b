/*
 * Judges keystrokes one by one against juzgado_, with posicion_ as a 1-based cursor into it.
 * ponertexto sets both, and until it has run no key is judged. Memo1KeyPress compares the key,
 * reports the outcome to the view, the guide, the counters and the listener, and moves the cursor
 * on; the follower then learns the next character.
 */
#include "lessons/motorejercicio.h"

MotorEjercicio::MotorEjercicio(SessionState& estado, const PuertosMotor& puertos)
    : estado_(estado), puertos_(puertos) {}

void MotorEjercicio::ponertexto(const std::string& texto) {
    if (cuenta_ && !cuenta_->vacia()) puertos_.destino.guardarteclas();
    juzgado_.reserve(texto.size() + 2);
    juzgado_.assign(texto).append("\r\n");
    haytexto_ = true;
    posicion_ = 1;
    if (oyente_) oyente_->textopuesto(texto);
    seguircursor();
}

void MotorEjercicio::seguircursor() {
    if (seguidor_) seguidor_->seguir(siguiente(), anterior_);
}

char MotorEjercicio::siguiente() const {
    if (!haytexto_ || posicion_ > static_cast<std::int32_t>(juzgado_.size())) return 0;
    const char c = juzgado_[posicion_ - 1];
    return c == '\r' ? 0 : c;  // the CR LF after the text only takes the ending keystroke
}

void MotorEjercicio::Memo1KeyPress(char& key) {
    // The focus moves first, because a key handed back while the view still had it would enter
    // this branch again.
    if (puertos_.vista.tienefoco()) {
        // The main window sounds the key and hands it back here, where it is judged once.
        puertos_.principal.darfoco();
        puertos_.principal.FormKeyPress(key);
        key = 0;
        return;
    }
    if (estado_.modojuego) {
        puertos_.juego.teclajuego(key);
        return;
    }
    const auto largo = static_cast<std::int32_t>(juzgado_.size());
    if (!haytexto_ || posicion_ > largo) return;

    puertos_.reloj.arrancar();
    // Jumps past the CR LF. For "ab", juzgado_ has 4 characters and the key after b finds the
    // cursor at 3, on the CR; it goes to 5, beyond largo, so the comparison below is skipped and
    // the ending branch runs.
    if (juzgado_[posicion_ - 1] == '\r') posicion_ += 2;
    if (1 < posicion_ && posicion_ < largo) anterior_ = juzgado_[posicion_ - 1];

    if (posicion_ <= largo && juzgado_[posicion_ - 1] == key) {
        puertos_.vista.recolorear(posicion_ - 1, estado_.colorbien, Juzgado::acierto);
        ++estado_.gaciertos;
        ++estado_.aciertos;
        if (cuenta_) cuenta_->acierto(key);
        puertos_.guia.colorearguia(estado_.colorbien);
        if (oyente_) oyente_->tecleado(posicion_ - 1, Juzgado::acierto);
    } else if (posicion_ >= largo) {
        // The keystroke after the last character: neither hit nor error.
        if (estado_.ficherocargado)
            puertos_.destino.guardarintento();
        else
            guardarresultado(estado_.leccion);
        puertos_.final.mostrar();
        puertos_.reloj.parar();
    } else {
        puertos_.guia.colorearguia(estado_.colormal);
        puertos_.vista.recolorear(posicion_ - 1, estado_.colormal, Juzgado::error);
        ++estado_.gerrores;
        ++estado_.errores;
        // Filed under the character that was expected, together with the one typed in its place.
        if (cuenta_) cuenta_->error(juzgado_[posicion_ - 1], key);
        if (oyente_) oyente_->tecleado(posicion_ - 1, Juzgado::error);
    }
    // After the ending keystroke this also leaves the cursor beyond largo, so further keys are
    // dropped by the check above.
    ++posicion_;  // an error is never typed again
    puertos_.estadisticas.actualizarestadisticas();
    seguircursor();
}

void MotorEjercicio::Memo1KeyDown(std::uint16_t& key, std::uint8_t shift) {
    puertos_.guia.mostrarguia(key, shift);
    if (seguidor_) seguidor_->avanzarcon(key);
}

void MotorEjercicio::Memo1KeyUp(std::uint16_t& key, std::uint8_t) {
    puertos_.guia.ocultarguia(key);
    if (seguidor_) seguidor_->avanzarcon(key);
}

void MotorEjercicio::Memo1MouseDown() {
    puertos_.vista.darfoco();
}

void MotorEjercicio::guardarresultado(std::int32_t leccion) {
    puertos_.destino.guardarresultado(leccion);
}
