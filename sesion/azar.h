#pragma once

#include <cstdint>
#include <random>

// Where chance comes from (the game's falling letters, the weak-key drill), so that a test can
// script it.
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

// A seedable source of chance, so a drill can be built again from the same seed.
class AzarSemilla : public Azar {
  public:
    explicit AzarSemilla(std::uint32_t semilla) : generador_(semilla) {}
    std::int32_t random(std::int32_t n) override;

  private:
    std::mt19937 generador_;
};
