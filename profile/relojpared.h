#pragma once

#include <cstdint>

// The wall clock and the local time zone, reached through here so that tests can hold them.
class RelojPared {
  public:
    virtual ~RelojPared() = default;
    virtual std::int64_t ahora() const = 0;  // seconds since 1970 UTC
    // Seconds the local time is ahead of UTC at that instant (negative west of Greenwich).
    virtual std::int64_t desfase(std::int64_t utc) const = 0;
};

// The system's clock and zone (TZ).
const RelojPared& relojsistema();
