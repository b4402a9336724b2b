#pragma once
// The daily crossword's rules around a result: which attempt counts, and the line a player shares, which
// tells how it went without giving away a letter or a place.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Minutes and seconds, "3:12"; an hour or more as "1:02:03".
std::string FormatPlayTime(int32_t seconds);

struct DailyShare {
    int64_t Day = 0;
    int32_t Score = 0;
    int32_t Moves = 0;
    int32_t Seconds = 0;
    int64_t Streak = 0;
    bool Practice = false;
};
// "Korvane daily 2027-01-14 — 480 points, 17 moves, 3:12, streak 5" (UTF-8); a practice game says so and
// has no streak.
std::string DailyShareLine(const DailyShare& share);

// A place among the day's players, "1st of 3", "12th of 1,204".
std::string PlaceText(int32_t place, int64_t players);

// Only the first finished attempt of a date, played on that date, is the player's result; every other one
// (a second attempt, a daily continued on a later date) is practice.
constexpr bool DailyAttemptCounts(int64_t crosswordDay, int64_t today, bool alreadyFinished) {
    return crosswordDay == today && !alreadyFinished;
}

// Whether the history at path holds a finished daily of this puzzle code (read up to time now).
bool HistoryHasDaily(const std::filesystem::path& history, std::string_view code, int64_t now);
