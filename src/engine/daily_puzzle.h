#pragma once
// The daily crossword: one per UTC date, the same for every player. Its code comes from the date and the
// word list's identity alone, so that a changed word list never mixes old and new results in one table.
#include <cstdint>
#include <string>

#include "engine/puzzle_code.h"

// The dates a daily crossword has: 2000-01-01 up to 9999-12-31, as UTC day numbers (days since 1970-01-01).
inline constexpr int64_t kFirstDailyDay = 10957;
inline constexpr int64_t kLastDailyDay = 2932896;

// The daily crossword's fixed size (a game of about five minutes) with the date's seed, first row and
// first column. day must lie in the range above.
PuzzleParameters DailyParameters(int64_t day, uint64_t wordListHash);
inline std::string DailyCode(int64_t day, uint64_t wordListHash) {
    return EncodePuzzleCode(DailyParameters(day, wordListHash));
}
