#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The figures stored for a learner's lesson n (n = 0: the learner's totals), as the lesson
// statistics window reads them: one at a time, in its order (hits, errors, keystrokes per second,
// score), the first that cannot be read ending the read with the message to show.
struct CifrasGuardadas {
    bool hay = false;            // the lesson (or the learner) has figures at all
    std::vector<double> leidas;  // as far as they were read
    std::string fallo;
};

// Where those figures are kept: this PC's store or the lab's server.
class LecturaCifras {
  public:
    virtual ~LecturaCifras() = default;
    virtual CifrasGuardadas cifrasleccion(const std::string& usuario, std::int32_t n) = 0;
};
