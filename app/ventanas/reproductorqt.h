#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <memory>

#include "app/sonidos.h"

class QSoundEffect;

// Plays the built-in clips through Qt Multimedia. Nothing of it is loaded until a sound mode needs
// it: preparar() loads the clips at idle time, so neither start-up nor the first keystroke waits
// for the sound back end. A clip asked for before then, or on a machine without an audio device,
// is skipped silently.
class ReproductorQt : public QObject, public ReproductorClips {
    Q_OBJECT

  public:
    ReproductorQt();
    ~ReproductorQt() override;

    void preparar();  // queued: the clips load once the event loop is idle
    bool preparado() const { return !clips_.empty(); }
    void reproducir(std::string_view clip) override;

  signals:
    void pedido(const QString& clip);  // every clip asked for, played or skipped

  private:
    void cargar();

    std::map<std::string_view, std::unique_ptr<QSoundEffect>> clips_;
    QSoundEffect* sonando_ = nullptr;
    bool pedido_ = false;
};
