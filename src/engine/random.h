#pragma once
// A seedable uniform generator, 0 <= r < 1, so that a level can be replayed. Whoever draws owns one (the
// game, a tool, a test, a server thread); nothing shares a hidden one.
#include <cstdint>

class Random {
  public:
    static constexpr uint64_t kDefaultSeed = 0x9E3779B97F4A7C15ull;
    Random() = default;
    explicit Random(uint64_t seed) : state_(seed) {}
    double Next();

  private:
    uint64_t state_ = kDefaultSeed;
};

// splitmix64's finaliser: every bit of z reaches every bit of the result.
constexpr uint64_t MixBits(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Seconds since local midnight on the platform clock, the seed every level start uses.
uint64_t ClockSeed();
