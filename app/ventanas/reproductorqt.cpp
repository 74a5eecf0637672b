/*
 * Queues the loading of the sound module once, and passes each clip to the player it returned, if
 * any.
 */
#include "app/ventanas/reproductorqt.h"

#include <QTimer>
#include <vector>

#include "app/ventanas/modulo.h"

ReproductorQt::ReproductorQt() = default;
ReproductorQt::~ReproductorQt() = default;

void ReproductorQt::preparar() {
    if (pedido_) return;
    pedido_ = true;
    QTimer::singleShot(0, this, &ReproductorQt::cargar);
}

void ReproductorQt::cargar() {
    const auto crear = ENTRADAMODULO("teclario_sonido", teclario_crearefectos);
    if (!crear) return;
    std::vector<const char*> nombres;
    // The module takes null-terminated names, so they are copied into strings. The list is
    // complete before c_str() is taken, since a growing vector could move the characters.
    std::vector<std::string> copias(nombresclips().begin(), nombresclips().end());
    for (const std::string& nombre : copias) nombres.push_back(nombre.c_str());
    efectos_.reset(crear(nombres.data(), static_cast<int>(nombres.size())));
}

void ReproductorQt::reproducir(std::string_view clip) {
    emit pedido(QString::fromLatin1(clip.data(), static_cast<qsizetype>(clip.size())));
    if (efectos_) efectos_->reproducir(clip);
}
