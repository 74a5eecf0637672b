/*
 * Forwards texts to a voice that preparar takes from a module; without one they are dropped.
 */
#include "app/ventanas/locutormodulo.h"

#include "app/ventanas/modulo.h"

LocutorModulo::LocutorModulo() = default;
LocutorModulo::~LocutorModulo() = default;

void LocutorModulo::preparar() {
    if (buscado_) return;
    // Set first, so a failed lookup is not repeated.
    buscado_ = true;
    if (const auto crear = ENTRADAMODULO("teclario_dictado", teclario_crearlocutor)) voz_.reset(crear());
}

void LocutorModulo::decir(const std::string& texto) {
    if (voz_) voz_->decir(texto);
}
