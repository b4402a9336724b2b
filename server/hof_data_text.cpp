#include "hof_data_text.h"

#include <ctime>

#include "upload_form.h"

namespace {

void AppendLine(std::string& text, const std::string& line) {
    text += line;
    text += "\r\n";
}

std::string UtcDate(int64_t secondsSince1970) {
    const auto time = static_cast<std::time_t>(secondsSince1970);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &parts);
    return date;
}

void AppendTable(std::string& text, const std::vector<HofResult>& results, int gameType) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(kHofTableEntries); ++i) {
        if (i < results.size()) {
            const HofResult& result = results[i];
            std::string name = result.name.substr(0, kMaxHofNameLength);
            name.resize(kMaxHofNameLength, ' ');
            AppendLine(text, name);
            AppendLine(text, std::to_string(result.score));
            AppendLine(text, std::to_string(result.level));
            AppendLine(text, std::to_string(gameType));
            AppendLine(text, UtcDate(result.uploadedAt));
        } else {
            // A blank entry reads like an empty place in the game's own table.
            AppendLine(text, std::string(kMaxHofNameLength, ' '));
            AppendLine(text, "0");
            AppendLine(text, "0");
            AppendLine(text, std::to_string(gameType));
            AppendLine(text, "");
        }
        AppendLine(text, "");
    }
}

}  // namespace

std::string FormatHofData(const std::vector<HofResult>& classic, const std::vector<HofResult>& timed) {
    std::string text;
    text.reserve(2 * kHofTableEntries * 48);
    AppendTable(text, classic, kClassicGame);
    AppendTable(text, timed, kTimedGame);
    return text;
}
