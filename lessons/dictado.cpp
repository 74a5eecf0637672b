/*
 * Turns the exercise text and the cursor's place in it into a phrase to be spoken. The free
 * functions work from their arguments alone and build the phrase in Windows-1252; Dictado
 * remembers text and cursor, calls them while it is active, and converts the result to UTF-8 for
 * the speaker. An empty phrase never reaches the speaker, so it does not cut off what is still
 * being said.
 */
#include "lessons/dictado.h"

#include <cstdint>

#include "lessons/nombrescaracteres.h"
#include "texto/texto1252.h"

namespace {

// Said as part of the word: digits and the letters of Windows-1252, marked ones included.
bool sedicecomoletra(char c) {
    const auto b = static_cast<std::uint8_t>(c);
    // 0xD7 and 0xF7 are the signs × and ÷, which sit among the accented letters.
    return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
           (b >= 0xC0 && b != 0xD7 && b != 0xF7);
}

bool empiezapalabra(std::string_view texto, std::size_t i) {
    return i < texto.size() && texto[i] != ' ' && (i == 0 || texto[i - 1] == ' ');
}

// The word from `desde` to the next space: its letters as they are, each sign by its name.
std::string palabra(std::string_view texto, std::size_t desde) {
    std::string dicha;
    bool enletras = false;
    for (std::size_t i = desde; i < texto.size() && texto[i] != ' '; ++i) {
        const bool letra = sedicecomoletra(texto[i]);
        // Only two letters in a row are joined; a space goes before and after each sign's name, so
        // "casa," becomes "casa coma".
        if (!dicha.empty() && !(letra && enletras)) dicha += ' ';
        if (letra)
            dicha += texto[i];
        else
            dicha += nombrecaracter(texto[i]);
        enletras = letra;
    }
    return dicha;
}

}  // namespace

std::string dictadoen(std::string_view texto, std::int32_t cursor) {
    // A negative cursor turns into a huge index, which empiezapalabra rejects as past the end.
    const auto i = static_cast<std::size_t>(cursor);
    return empiezapalabra(texto, i) ? palabra(texto, i) : std::string();
}

std::string dictadotras(std::string_view texto, std::int32_t indice, Juzgado juzgado) {
    const auto cursor = static_cast<std::size_t>(indice) + 1;
    // An index of -1 would wrap round to cursor 0, hence its own test; a cursor equal to the size
    // is valid and means the last character was typed.
    if (indice < 0 || cursor > texto.size()) return {};
    std::string dicho = juzgado == Juzgado::error ? nombrecaracter(texto[cursor - 1]) : std::string();
    const std::string siguiente =
        cursor >= texto.size() ? std::string("fin del texto") : dictadoen(texto, indice + 1);
    if (!dicho.empty() && !siguiente.empty()) dicho += ". ";
    return dicho + siguiente;
}

Dictado::Dictado(Locutor& locutor) : locutor_(locutor) {}

void Dictado::activar(bool activo) {
    activo_ = activo;
    if (!activo_) return;
    locutor_.preparar();
    decir(dictadoen(texto_, cursor_));
}

void Dictado::textopuesto(const std::string& texto) {
    texto_ = texto;
    cursor_ = 0;
    if (activo_) decir(dictadoen(texto_, cursor_));
}

void Dictado::tecleado(std::int32_t indice, Juzgado juzgado) {
    cursor_ = indice + 1;
    if (activo_) decir(dictadotras(texto_, indice, juzgado));
}

void Dictado::decir(const std::string& dicho) {
    if (!dicho.empty()) locutor_.decir(utf8desde1252(dicho));
}
