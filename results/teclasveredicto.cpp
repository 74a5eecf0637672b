/*
 * Measures how long the window has been open: abierta stores the clock's reading and actua
 * compares a later one with it.
 */
#include "results/teclasveredicto.h"

#include <chrono>

#include "lessons/puertosmotor.h"

namespace {

class RelojEstable : public RelojMonotono {
  public:
    std::int64_t milisegundos() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

}  // namespace

const RelojMonotono& relojmonotono() {
    static const RelojEstable reloj;
    return reloj;
}

void TeclasVeredicto::abierta() {
    apertura_ = reloj_->milisegundos();
}

bool TeclasVeredicto::actua(bool repeticion, std::uint8_t shift) const {
    if (shift & ssAlt) return true;
    // A first press 499 ms after opening is refused, one at 500 ms is accepted.
    return !repeticion && reloj_->milisegundos() - apertura_ >= esperams;
}
