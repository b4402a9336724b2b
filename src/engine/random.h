#pragma once
// The game's single random generator: uniform 0 <= r < 1, seedable so that a level can be replayed.
#include <cstdint>

double Rnd();
void Randomize(uint64_t seed);
// Seconds since local midnight on the platform clock, the seed every level start uses.
void RandomizeFromClock();
