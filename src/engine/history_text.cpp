/*
 * Turns a HistorySummary into the words and numbers shown to the player. HistoryReport puts the
 * pieces together in a fixed order: first the NoFiguresText line when there is one, then a block
 * for each played game type with a header row and that type's FigureRows set in columns, then the
 * daily streak under the Daily block, and the skipped-lines tally last. The other functions are
 * also usable on their own, so a window can lay out the same texts in its own way.
 */
#include "engine/history_text.h"

#include <cstdio>

namespace {

// Adds the "s" for every count except exactly 1, so 0 gives "0 days" and 1 gives "1 day".
std::string Plural(int64_t count, const std::string& one) {
    return std::to_string(count) + " " + one + (count == 1 ? "" : "s");
}

// Indexed in HistorySkip's order; SkippedText puts each word after its count, as in "2 garbled".
constexpr std::array<const char*, kHistorySkipKinds> kSkipNames{"with a wrong header", "torn", "garbled",
                                                                "dated in the future", "out of range"};

}  // namespace

std::string HistoryGameTitle(HistoryGame game) {
    std::string title(kHistoryGameNames[static_cast<std::size_t>(game)]);
    // Shifts the first letter by its distance from 'a', which works because every name in
    // kHistoryGameNames is lowercase: "timed" becomes "Timed".
    title[0] = static_cast<char>(title[0] - 'a' + 'A');
    return title;
}

std::string MeanText(double mean) {
    char text[32];
    // One decimal, rounded by printf: a mean of 340/3 prints as "113.3".
    std::snprintf(text, sizeof text, "%.1f", mean);
    return text;
}

std::string SkippedText(const HistoryReading& reading) {
    if (reading.SkippedTotal() == 0) return "";
    // With Skipped {0,1,2,0,0} the total is 3, so this gives "3 lines skipped:" and the loop adds
    // " 1 torn" and then ", 2 garbled". The separator becomes a comma only after a kind has been
    // written, so kinds with a zero count leave no stray comma.
    std::string text = Plural(reading.SkippedTotal(), "line") + " skipped:";
    const char* separator = " ";
    for (std::size_t kind = 0; kind < kHistorySkipKinds; ++kind) {
        if (reading.Skipped[kind] == 0) continue;
        text += separator + std::to_string(reading.Skipped[kind]) + " " + kSkipNames[kind];
        separator = ", ";
    }
    return text;
}

std::string NoFiguresText(const HistorySummary& summary) {
    switch (summary.Reading.State) {
        case HistoryFileState::NotRegular:
            return "The history is not a regular file, so it cannot be read.";
        case HistoryFileState::Unreadable:
            // An unreadable history can still have counted some levels; in that case its figures
            // are shown and no message replaces them.
            if (summary.Figures.Levels == 0) return "The history cannot be read.";
            return "";
        case HistoryFileState::Missing:
        // A missing file gets the same invitation as a file that was read but holds no levels.
        case HistoryFileState::Read:
            break;
    }
    return summary.Figures.Levels == 0 ? "No statistics yet: finish a level and it is counted here." : "";
}

std::vector<FigureRow> FigureRows(const GameTypeFigures& f) {
    // Games played and levels finished have an empty mean, so HistoryReport leaves their mean
    // column blank.
    return {{"Games played", std::to_string(f.Games), ""},
            {"Levels finished", std::to_string(f.Levels), ""},
            {"Score", std::to_string(f.BestScore), MeanText(f.MeanScore)},
            {"Level score", std::to_string(f.BestLevelScore), MeanText(f.MeanLevelScore)},
            {"Moves per level", std::to_string(f.BestMoves), MeanText(f.MeanMoves)}};
}

std::string StreakText(const HistoryFigures& figures) {
    return "current " + Plural(figures.CurrentStreak, "day") + ", best " + Plural(figures.BestStreak, "day");
}

std::vector<HistoryGame> PlayedGames(const HistoryFigures& figures) {
    std::vector<HistoryGame> games;
    for (std::size_t type = 0; type < kHistoryGames; ++type)
        if (figures.Games[type].Levels > 0) games.push_back(static_cast<HistoryGame>(type));
    return games;
}

std::string HistoryReport(const HistorySummary& summary) {
    std::string report;
    const std::string none = NoFiguresText(summary);
    if (!none.empty()) report += none + "\n";
    for (const HistoryGame game : PlayedGames(summary.Figures)) {
        report += "\n" + HistoryGameTitle(game) + "\n";
        char row[128];
        // The header's columns match the rows below: a two-space indent, an 18-wide label and two
        // right-aligned 10-wide columns.
        std::snprintf(row, sizeof row, "  %-18s %10s %10s\n", "", "best", "mean");
        report += row;
        for (const FigureRow& figure : FigureRows(summary.Figures.Games[static_cast<std::size_t>(game)])) {
            std::snprintf(row, sizeof row, "  %-18s %10s", figure.Label.c_str(), figure.Best.c_str());
            report += row;
            // A row without a mean ends after the best column, with no trailing padding.
            if (!figure.Mean.empty()) {
                std::snprintf(row, sizeof row, " %10s", figure.Mean.c_str());
                report += row;
            }
            report += '\n';
        }
        // The streak appears only inside the Daily block, so it shows only once a daily level has
        // been finished.
        if (game == HistoryGame::Daily) report += "  Daily streak: " + StreakText(summary.Figures) + "\n";
    }
    const std::string skipped = SkippedText(summary.Reading);
    if (!skipped.empty()) report += "\n" + skipped + "\n";
    return report;
}
