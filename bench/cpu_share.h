#pragma once
// What waiting costs: this process's CPU time against the wall clock.
#include <sys/resource.h>

#include <chrono>

inline double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs work and returns the CPU it used as a percentage of one core over the wall time it took.
template <typename Work>
double CpuSharePercent(Work&& work) {
    const double cpuBefore = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    work();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return 100.0 * (CpuSeconds() - cpuBefore) / wall;
}
