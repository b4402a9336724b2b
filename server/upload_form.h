#pragma once
// Reading and checking the form the game posts with a result:
// name=<n>&score=<s>&code=<check value>1&gametype=<0|1>&level=<l>, application/x-www-form-urlencoded.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "hof_result.h"

// Far above what a real game reaches (100 levels of at most a few thousand points each, even with every
// bonus word dropped again while it glows), far below where the game's 32-bit score would overflow.
inline constexpr int32_t kMaxHofScore = 10'000'000;
inline constexpr int32_t kMaxHofLevel = 100;

struct UploadCheck {
    std::optional<HofResult> result;  // set when the form is good; uploadedAt is left 0
    std::string error;                // otherwise a short reason for the answer
};

UploadCheck CheckUploadForm(std::string_view body);
