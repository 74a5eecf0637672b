#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lessons/puertosmotor.h"

// Dictation ("Dictado", in "Sonido"): the desktop's speech service says the exercise text a word
// ahead of the learner, and the character that was due after an error, so that a learner who
// cannot see the text hears what to type.

// The speech service. It says a text (UTF-8) without waiting, in Spanish; what this program said
// before and is still being said gives way to it.
class Locutor {
  public:
    virtual ~Locutor() = default;
    virtual void decir(const std::string& texto) = 0;
    // Dictation will speak from now on: a speaker that loads or connects gets ready, so that the
    // keystroke does not wait for it. Asking again changes nothing.
    virtual void preparar() {}
};

// What is said with the cursor at 0-based `cursor` of `texto` (Windows-1252) as the text is put in
// place or the dictation turned on: the word that starts there, its signs by name ("casa coma");
// empty where no word starts.
std::string dictadoen(std::string_view texto, std::int32_t cursor);
// What is said once the character at `indice` was typed as `juzgado`: after an error, the name of
// the character that was due ("eñe", "a con tilde"); then the word that starts at the cursor, or
// at the end of the text, that it is over. Nothing for a hit inside a word. Windows-1252.
std::string dictadotras(std::string_view texto, std::int32_t indice, Juzgado juzgado);

class Dictado : public OyenteTexto {
  public:
    explicit Dictado(Locutor& locutor);

    // The menu item: turned on, the word at the cursor is said at once.
    void activar(bool activo);
    bool activo() const { return activo_; }

    void textopuesto(const std::string& texto) override;
    void tecleado(std::int32_t indice, Juzgado juzgado) override;

  private:
    void decir(const std::string& dicho);

    Locutor& locutor_;
    bool activo_ = false;
    std::string texto_;  // kept while off too, so that turning it on mid-exercise finds the cursor
    std::int32_t cursor_ = 0;
};
