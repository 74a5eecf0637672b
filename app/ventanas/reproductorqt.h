#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "app/sonidos.h"

// Plays the built-in clips. The sound back end lives in a module of its own that is loaded only
// when a sound mode needs it: preparar() loads it at idle time, so neither start-up nor the first
// keystroke waits for Qt Multimedia. A clip asked for before then, without the module, or on a
// machine without an audio device, is skipped silently.
class ReproductorQt : public QObject, public ReproductorClips {
    Q_OBJECT

  public:
    ReproductorQt();
    ~ReproductorQt() override;

    void preparar() override;  // queued: the back end loads once the event loop is idle
    bool preparado() const { return efectos_ != nullptr; }
    void reproducir(std::string_view clip) override;

  signals:
    void pedido(const QString& clip);  // every clip asked for, played or skipped

  private:
    void cargar();

    std::unique_ptr<ReproductorClips> efectos_;
    bool pedido_ = false;
};
