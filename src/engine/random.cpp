#include "engine/random.h"

#include "base/clock.h"

// splitmix64: tiny, fast and the same on every platform, unlike the standard distributions.
double Random::Next() {
    state_ += 0x9E3779B97F4A7C15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

uint64_t ClockSeed() { return static_cast<uint64_t>(base::CurrentClock().SecondsOfDay()); }
