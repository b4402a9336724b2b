/*
 * Formats the texts around a daily result (play times, places and the share line) and scans the
 * history for an earlier finished daily.
 */
#include "engine/daily_result.h"

#include "base/utc_time.h"
#include "engine/history_file.h"

namespace {

// Only values below 10 get the leading zero, so 5 becomes "05" and 12 stays "12".
std::string TwoDigits(int32_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

std::string Counted(int64_t count, const char* one, const char* many) {
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

// Digits in groups of three, "1,204"; the counts shown are never negative.
std::string Thousands(int64_t value) {
    // With 1204, the comma goes before index 1 because (4 − 1) % 3 is 0, which gives "1,204".
    const std::string digits = std::to_string(value < 0 ? 0 : value);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

const char* OrdinalSuffix(int32_t n) {
    // Places whose number ends in 11, 12 or 13 take "th", so 112 becomes "112th" but 122 becomes
    // "122nd".
    if (n % 100 >= 11 && n % 100 <= 13) return "th";
    switch (n % 10) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

}  // namespace

std::string PlaceText(int32_t place, int64_t players) {
    return Thousands(place) + OrdinalSuffix(place) + " of " + Thousands(players);
}

std::string FormatPlayTime(int32_t seconds) {
    // For example, 192 gives "3:12" and 3723 gives "1:02:03". Negative times show as "0:00".
    if (seconds < 0) seconds = 0;
    const int32_t hours = seconds / 3600;
    const int32_t minutes = seconds / 60 % 60;
    const std::string tail = TwoDigits(seconds % 60);
    if (hours == 0) return std::to_string(minutes) + ':' + tail;
    return std::to_string(hours) + ':' + TwoDigits(minutes) + ':' + tail;
}

std::string DailyShareLine(const DailyShare& share) {
    std::string line = "Korvane daily " + base::FormatUtcDate(share.Day);
    if (share.Practice) line += " (practice)";
    line += " \xE2\x80\x94 " + Counted(share.Score, "point", "points") + ", " +
            Counted(share.Moves, "move", "moves") + ", " + FormatPlayTime(share.Seconds);
    // Only a counted result shows a streak, which here comes from the caller.
    if (!share.Practice) line += ", streak " + std::to_string(share.Streak);
    return line;
}

bool HistoryHasDaily(const std::filesystem::path& history, std::string_view code, int64_t now) {
    bool found = false;
    // The callback sees every line and the scan does not stop at the first match, so the cost is
    // always the whole history.
    ReadHistory(history, now, [&](const HistoryLine& line, std::string_view) {
        found = found || (line.Game == HistoryGame::Daily && line.Code == code);
    });
    return found;
}
