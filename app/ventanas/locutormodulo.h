#pragma once

#include <memory>
#include <string>

#include "lessons/dictado.h"

// The dictation's voice. The speech service's client lives in a module of its own, loaded when the
// dictation is first turned on (preparar), never at start-up nor at a keystroke. Without the module
// nothing is said.
class LocutorModulo : public Locutor {
  public:
    LocutorModulo();
    ~LocutorModulo() override;

    void preparar() override;
    bool preparado() const { return voz_ != nullptr; }
    void decir(const std::string& texto) override;

  private:
    std::unique_ptr<Locutor> voz_;
    bool buscado_ = false;
};
