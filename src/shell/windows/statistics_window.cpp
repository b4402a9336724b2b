/*
 * Reads and summarises the player's history each time the window opens, then draws in dialog slot
 * 0. When NoFiguresText reports nothing to show, the window is a short notice. Otherwise it is a
 * table with one column per game type played, a daily streak line, and two score plots. The layout
 * comes from fixed constants: labels right-aligned at x 250, columns centred from x 330 in steps
 * of 120, and rows 19 pixels apart under headers at y 92. A note on skipped history lines, when
 * SkippedText gives one, is drawn in the small font under the notice or under the plots.
 */
#include <string>
#include <vector>

#include "base/clock.h"
#include "engine/history_figures.h"
#include "engine/history_text.h"
#include "render/fonts.h"
#include "render/score_plot.h"
#include "shell/windows/window_building.h"
#include "window_kit/window_slots.h"

namespace {

constexpr const char* kOpeningText = "Statistics.";
constexpr int kWidth = 760;
constexpr int kHeight = 560;
constexpr int kLabelRight = 250;
constexpr int kFirstColumn = 330;  // the centre of the first game type's column
constexpr int kColumnStep = 120;
constexpr int kTableY = 92;
constexpr int kRowStep = 19;
constexpr int kPlotY = 290;
constexpr int kPlotWidth = 330;
constexpr int kPlotHeight = 150;

void CentredAt(const std::string& text, int centre, int y) {
    Text(text, centre - MeasureText(text, 0) / 2, y);
}

void SmallCentred(const std::string& text, int y) { DrawWindowTextCentred(0, text, y, kSmallTextFont); }

// Rows of best and mean figures, one column per game type played.
void DrawFigureTable(const HistoryFigures& figures) {
    const std::vector<HistoryGame> games = PlayedGames(figures);
    const std::vector<std::string> labels{"Games played",
                                          "Levels finished",
                                          "Best score",
                                          "Mean score",
                                          "Best level score",
                                          "Mean level score",
                                          "Fewest moves in a level",
                                          "Mean moves per level"};
    // Labels start one row under the column headers. Row 0 sits at 92 + 19 = 111.
    for (std::size_t row = 0; row < labels.size(); ++row)
        RightAligned(labels[row], kLabelRight, kTableY + kRowStep * static_cast<int>(row + 1));
    for (std::size_t column = 0; column < games.size(); ++column) {
        // The third column, for example, is centred at 330 + 2 * 120 = 570.
        const int centre = kFirstColumn + kColumnStep * static_cast<int>(column);
        CentredAt(HistoryGameTitle(games[column]), centre, kTableY);
        const std::vector<FigureRow> rows =
            FigureRows(figures.Games[static_cast<std::size_t>(games[column])]);
        // The first two figure rows give only their Best, and every later row gives Best then
        // Mean. Five rows from FigureRows therefore give eight cells, one per label.
        std::vector<std::string> cells{rows[0].Best, rows[1].Best};
        for (std::size_t r = 2; r < rows.size(); ++r) {
            cells.push_back(rows[r].Best);
            cells.push_back(rows[r].Mean);
        }
        for (std::size_t row = 0; row < cells.size(); ++row)
            CentredAt(cells[row], centre, kTableY + kRowStep * static_cast<int>(row + 1));
    }
}

void DrawPlots(const HistoryFigures& figures) {
    ScorePlot levels;
    levels.X = 30;
    // The title counts the scores actually stored, so it reads "The last 12 levels" when only 12
    // exist.
    levels.Title = "The last " + std::to_string(figures.LastLevelScores.size()) + " levels";
    levels.ValueLabel = "level score";
    levels.FirstLabel = "oldest";
    levels.LastLabel = "latest";
    for (const int32_t score : figures.LastLevelScores) levels.Values.emplace_back(score);
    ScorePlot days;
    days.X = 400;
    days.Title = "Best level score per day";
    days.ValueLabel = "level score";
    // The leftmost day is kPlotLength - 1 days back. With kPlotLength 30 it reads "29 days ago".
    days.FirstLabel = std::to_string(kPlotLength - 1) + " days ago";
    days.LastLabel = "today (UTC)";
    days.Values.assign(figures.DailyBest.begin(), figures.DailyBest.end());
    // Both plots share y, width and height and differ only in x: 30 and 400.
    for (ScorePlot* plot : {&levels, &days}) {
        plot->Y = kPlotY;
        plot->Width = kPlotWidth;
        plot->Height = kPlotHeight;
        // The plots are drawn straight into slot 0's bitmap.
        DrawScorePlot(WindowBitmaps[0].hDC(), *plot);
    }
}

}  // namespace

// The player's history read when the window opens, its figures per game type, the daily streak, and two
// plots (the last 30 levels, the best level score of each of the last 30 days).
void OpenStatisticsWindow(const WindowRequest&) {
    // The history is read anew at each opening and measured against the current UTC time.
    const HistorySummary summary = SummariseHistory(HistoryPath(), base::CurrentClock().UtcSeconds());
    const std::string none = NoFiguresText(summary);
    const std::string skipped = SkippedText(summary.Reading);
    // A non-empty text from NoFiguresText means there are no figures, so the small window is built
    // instead of the table.
    if (!none.empty()) {
        BuildWindow(0, 560, 260, TitlePicture::Statistics, kCommandClose);
        Centred(none, 110);
        if (!skipped.empty()) SmallCentred(skipped, 140);
        ShowKeyed(0, WindowKey::Statistics, kOpeningText);
        return;
    }
    // The buttons sit at 560 - 70 = 490, higher than the default height - 80 = 480.
    BuildWindow(0, kWidth, kHeight, TitlePicture::Statistics, kCommandClose, kHeight - 70);
    DrawFigureTable(summary.Figures);
    // The result is 92 + 19 * 9 + 8 = 271, one row plus 8 pixels under the last table row at 244.
    int y = kTableY + kRowStep * 9 + 8;
    // The streak line appears only once at least one daily level is recorded.
    if (summary.Figures.Games[static_cast<std::size_t>(HistoryGame::Daily)].Levels > 0) {
        Centred("Daily streak: " + StreakText(summary.Figures), y);
    }
    DrawPlots(summary.Figures);
    // The skipped-lines note sits 8 pixels under the plots, at 290 + 150 + 8 = 448.
    y = kPlotY + kPlotHeight + 8;
    if (!skipped.empty()) SmallCentred(skipped + " (see history.csv)", y);
    ShowKeyed(0, WindowKey::Statistics, kOpeningText);
}

void StatisticsCommand(int32_t) { CloseWindow(0); }
