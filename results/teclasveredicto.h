#pragma once

#include <cstdint>

// A clock that only goes forward, in milliseconds from any fixed start.
class RelojMonotono {
  public:
    virtual ~RelojMonotono() = default;
    virtual std::int64_t milisegundos() const = 0;
};

// The system's steady clock.
const RelojMonotono& relojmonotono();

// Which keys may press the buttons of the lesson-finished window. It opens on the key after the
// exercise's last character, while a fast typist is still typing: keys that arrive within half a
// second of its opening, and the repeats of a held key, were typed for the exercise and press
// nothing, so the verdict is always seen. A key with Alt held is a button's accelerator and acts.
class TeclasVeredicto {
  public:
    static constexpr std::int64_t esperams = 500;

    explicit TeclasVeredicto(const RelojMonotono& reloj = relojmonotono()) : reloj_(&reloj) {}

    void abierta();  // the window has just been shown
    // Whether a key press (its shift set, and whether it is a held key's repeat) may act now.
    bool actua(bool repeticion, std::uint8_t shift) const;

  private:
    const RelojMonotono* reloj_;
    std::int64_t apertura_ = 0;
};
