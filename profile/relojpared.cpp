/*
 * Reads the system's clock and time zone behind RelojPared, through one shared object that keeps
 * no state.
 */
#include "profile/relojpared.h"

#include <chrono>
#include <ctime>

namespace {

class RelojSistema : public RelojPared {
  public:
    std::int64_t ahora() const override {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
    std::int64_t desfase(std::int64_t utc) const override {
        const std::time_t t = static_cast<std::time_t>(utc);
        std::tm local{};
        ::localtime_r(&t, &local);
        // Daylight saving counts as of that instant: a zone at UTC+2 gives 7200.
        return local.tm_gmtoff;
    }
};

}  // namespace

const RelojPared& relojsistema() {
    static const RelojSistema reloj;
    return reloj;
}
