#pragma once
// The daily crossword's results, as uploaded by the game and kept by the server: one per name and UTC day.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct DailyResult {
    int64_t day = 0;   // the UTC day number (days since 1970-01-01) of the crossword
    std::string name;  // the game's Windows-1252 text, trimmed, 1..20 characters
    int32_t score = 0;
    int32_t moves = 0;
    int32_t seconds = 0;
    int64_t uploadedAt = 0;  // seconds since 1970, UTC
};

// A result with its place: 1 + the results of its day that are better (higher score, then fewer moves,
// then fewer seconds, then uploaded earlier).
struct DailyPlace {
    DailyResult result;
    int64_t place = 0;
};

struct DailyStandings {
    int64_t players = 0;
    int64_t lastUpload = 0;         // seconds since 1970 of the day's newest result; 0 when none
    std::vector<DailyPlace> top;    // best first
    std::optional<DailyPlace> own;  // the asked name's, when it has a result that day
};
