#pragma once
// Reading and checking the form the game posts with a daily result:
// date=YYYY-MM-DD&name=<n>&score=<s>&moves=<m>&seconds=<t>&code=<check value of s>1.
#include <optional>
#include <string>
#include <string_view>

#include "daily_result.h"

// Far above a day's crossword (its maximum is checked apart) and a long day of play.
inline constexpr int32_t kMaxDailyScore = 1'000'000;
inline constexpr int32_t kMaxDailyMoves = 1'000'000;
inline constexpr int32_t kMaxDailySeconds = 7 * 24 * 3600;

struct DailyUploadCheck {
    std::optional<DailyResult> result;  // set when the form is good; uploadedAt is left 0
    std::string error;                  // otherwise a short reason for the answer
};

DailyUploadCheck CheckDailyForm(std::string_view body);
