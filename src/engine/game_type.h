#pragma once
// The four kinds of game; the values are those stored in saved games and chosen by the menu's mode buttons.
#include <cstdint>

constexpr int32_t kClassicGame = 0;
constexpr int32_t kTimedGame = 1;
constexpr int32_t kSingleGame = 2;  // one crossword made to the player's own settings
constexpr int32_t kDailyGame = 3;   // the UTC date's crossword, the same for every player

// Classic and timed games run through the level table; the single and daily games have no levels.
constexpr bool PlaysLevels(int32_t gameType) { return gameType == kClassicGame || gameType == kTimedGame; }
// The games whose one crossword is built from a puzzle code.
constexpr bool PlaysPuzzleCode(int32_t gameType) { return gameType == kSingleGame || gameType == kDailyGame; }
