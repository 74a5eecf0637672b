#include "app/ventanas/reproductorqt.h"

#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

ReproductorQt::ReproductorQt() = default;
ReproductorQt::~ReproductorQt() = default;

void ReproductorQt::preparar() {
    if (pedido_) return;
    pedido_ = true;
    QTimer::singleShot(0, this, &ReproductorQt::cargar);
}

void ReproductorQt::cargar() {
    for (std::string_view nombre : nombresclips()) {
        auto efecto = std::make_unique<QSoundEffect>();
        efecto->setSource(QUrl(QStringLiteral("qrc:/sonidos/%1.wav").arg(QString::fromLatin1(nombre))));
        clips_.emplace(nombre, std::move(efecto));
    }
}

void ReproductorQt::reproducir(std::string_view clip) {
    emit pedido(QString::fromLatin1(clip.data(), static_cast<qsizetype>(clip.size())));
    const auto encontrado = clips_.find(clip);
    if (encontrado == clips_.end()) return;
    if (sonando_) sonando_->stop();
    sonando_ = encontrado->second.get();
    sonando_->play();
}
