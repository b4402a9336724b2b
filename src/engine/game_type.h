#pragma once
// The three kinds of game; the values are those stored in saved games and chosen by the menu's mode buttons.
#include <cstdint>

constexpr int32_t kClassicGame = 0;
constexpr int32_t kTimedGame = 1;
constexpr int32_t kSingleGame = 2;  // one crossword made to the player's own settings

// Classic and timed games run through the level table; the single game has no levels.
constexpr bool PlaysLevels(int32_t gameType) { return gameType == kClassicGame || gameType == kTimedGame; }
