#pragma once
// The history's figures as words and numbers, the same for the statistics window and `korvane --stats`.
#include <string>
#include <vector>

#include "engine/history_figures.h"

// "Classic", "Timed", "Single", "Daily".
std::string HistoryGameTitle(HistoryGame game);
// A mean with one decimal: "113.3".
std::string MeanText(double mean);
// "" when nothing was skipped, else "3 lines skipped: 1 torn, 2 garbled".
std::string SkippedText(const HistoryReading& reading);
// What stands in place of the figures when there are none: "" when there are figures.
std::string NoFiguresText(const HistorySummary& summary);

// One row of a game type's figures: label, best, mean.
struct FigureRow {
    std::string Label;
    std::string Best;
    std::string Mean;
};
// Games played, levels finished, score, level score and moves per level of one game type.
std::vector<FigureRow> FigureRows(const GameTypeFigures& figures);
// "current 3 days, best 5 days"
std::string StreakText(const HistoryFigures& figures);
// The game types with at least one finished level, in HistoryGame's order.
std::vector<HistoryGame> PlayedGames(const HistoryFigures& figures);

// The whole plain-text report of `korvane --stats`.
std::string HistoryReport(const HistorySummary& summary);
