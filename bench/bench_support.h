#pragma once
// What several benchmarks measure alike.
#include <ctime>

namespace bench {

// CPU time of the whole process (every thread, user and system) in seconds.
inline double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace bench
