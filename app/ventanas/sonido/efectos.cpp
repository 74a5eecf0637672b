// The sound back end, kept in a module of its own so that Qt Multimedia and the audio libraries it
// pulls in are loaded only once a sound mode needs them, never at start-up.
#include <QSoundEffect>
#include <QString>
#include <QUrl>
#include <map>
#include <memory>
#include <string>

#include "app/sonidos.h"
#include "app/ventanas/modulo.h"

namespace {

// One QSoundEffect per clip; a new clip stops the one still playing.
class Efectos : public ReproductorClips {
  public:
    Efectos(const char* const* nombres, int cuantos) {
        for (int i = 0; i < cuantos; ++i) {
            auto efecto = std::make_unique<QSoundEffect>();
            efecto->setSource(
                QUrl(QStringLiteral("qrc:/sonidos/%1.wav").arg(QString::fromLatin1(nombres[i]))));
            clips_.emplace(nombres[i], std::move(efecto));
        }
    }

    void reproducir(std::string_view clip) override {
        const auto encontrado = clips_.find(std::string(clip));
        if (encontrado == clips_.end()) return;
        if (sonando_) sonando_->stop();
        sonando_ = encontrado->second.get();
        sonando_->play();
    }

  private:
    std::map<std::string, std::unique_ptr<QSoundEffect>> clips_;
    QSoundEffect* sonando_ = nullptr;
};

}  // namespace

ReproductorClips* teclario_crearefectos(const char* const* nombres, int cuantos) {
    return new Efectos(nombres, cuantos);
}
