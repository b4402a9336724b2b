#pragma once
// The most a day's crossword gives, built here as the game builds it (apart from the server's headers,
// whose game-type names the rules library has too).
#include <cstdint>

int32_t GameDailyMaximum(int64_t day);
