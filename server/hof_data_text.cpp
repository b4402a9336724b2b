/*
 * Builds the game's download text: FormatHofData hands each game type's table to AppendTable,
 * which writes exactly kPlaces entries, real results first and blank ones after, each line ended
 * by kLineEnd.
 */
#include "hof_data_text.h"

#include <ctime>

namespace {

using hof_protocol::kNameLength;

void AppendLine(std::string& text, const std::string& line) {
    text += line;
    text += hof_protocol::kLineEnd;
}

void AppendTable(std::string& text, const std::vector<HofResult>& results, int gameType) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(hof_protocol::kPlaces); ++i) {
        if (i < results.size()) {
            const HofResult& result = results[i];
            // Cut then padded, so every name line is exactly kNameLength wide: with 20, "Ann"
            // gains 17 spaces and a 25-character name loses 5.
            std::string name = result.name.substr(0, kNameLength);
            name.resize(kNameLength, ' ');
            AppendLine(text, name);
            AppendLine(text, std::to_string(result.score));
            AppendLine(text, std::to_string(result.level));
            // The type written comes from the table's index, not from result.gameType.
            AppendLine(text, std::to_string(gameType));
            AppendLine(text, UtcDate(result.uploadedAt));
        } else {
            // A blank entry reads like an empty place in the game's own table.
            AppendLine(text, std::string(kNameLength, ' '));
            AppendLine(text, "0");
            AppendLine(text, "0");
            AppendLine(text, std::to_string(gameType));
            AppendLine(text, "");
        }
        // Closes both kinds of entry, keeping six lines each.
        AppendLine(text, "");
    }
}

}  // namespace

std::string UtcDate(int64_t secondsSince1970) {
    const auto time = static_cast<std::time_t>(secondsSince1970);
    std::tm parts{};
    gmtime_r(&time, &parts);
    // "YYYY-MM-DD" needs 11 bytes with its terminator, within the 16 here.
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &parts);
    return date;
}

std::string FormatHofData(const HofTables& tables) {
    std::string text;
    // Only a capacity guess; a longer text still grows.
    text.reserve(hof_protocol::kGameTypes * hof_protocol::kPlaces * 48);
    for (int gameType = 0; gameType < hof_protocol::kGameTypes; ++gameType)
        AppendTable(text, tables[static_cast<std::size_t>(gameType)], gameType);
    return text;
}
