#pragma once

#include <time.h>

// The process's CPU time so far, in milliseconds (all its threads).
inline double cpu_ms() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}
