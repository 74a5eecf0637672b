#pragma once

#include <cstdint>

// Where the game's chance comes from, so that a test can script it.
class Azar {
  public:
    virtual ~Azar() = default;
    // A whole number from 0 to n - 1.
    virtual std::int32_t random(std::int32_t n) = 0;
};

// The process's pseudo-random generator. The game never seeds it, so without a seed set
// elsewhere the same columns and characters come again at every program start.
class AzarProceso : public Azar {
  public:
    std::int32_t random(std::int32_t n) override;
};

// A falling character: a digit, a capital or a small letter, a third of the time each.
// Never ñ, an accented letter or a symbol.
char letraazar(Azar& azar);
