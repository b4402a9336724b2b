#pragma once
// The figures of the statistics window and of `korvane --stats`, gathered in one pass over the history.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/history_file.h"

struct GameTypeFigures {
    int64_t Games = 0;
    int64_t Levels = 0;
    int32_t BestScore = 0;  // a game's score is its total after its last finished level
    double MeanScore = 0;
    int32_t BestLevelScore = 0;
    double MeanLevelScore = 0;
    int32_t BestMoves = 0;  // the fewest moves a level took
    double MeanMoves = 0;
};

constexpr int kPlotLength = 30;

struct HistoryFigures {
    std::array<GameTypeFigures, kHistoryGames> Games{};
    int64_t Levels = 0;
    // Consecutive UTC days with a daily crossword: the run that reaches today or yesterday, and the longest.
    int64_t CurrentStreak = 0;
    int64_t BestStreak = 0;
    // The level scores of the last finished levels, oldest first (up to kPlotLength).
    std::vector<int32_t> LastLevelScores;
    // The best level score of each of the last kPlotLength UTC days, the oldest first and today last.
    std::array<std::optional<int32_t>, kPlotLength> DailyBest{};
};

// Takes the valid lines in file order. A classic or timed line begins a new game when its level is 1 or
// not above the level of the line before it of that game type; every single and daily line is a game.
class HistoryFiguresBuilder {
  public:
    explicit HistoryFiguresBuilder(int64_t now);
    void Add(const HistoryLine& line);
    HistoryFigures Finish();

  private:
    struct Running {
        int64_t ScoreSum = 0;
        int64_t LevelScoreSum = 0;
        int64_t MovesSum = 0;
        int64_t FinalScoreSum = 0;
        int32_t LastLevel = 0;
        std::optional<int32_t> OpenGameScore;  // the game still being added to
    };
    void CloseGame(HistoryGame game);

    int64_t today_;
    HistoryFigures figures_;
    std::array<Running, kHistoryGames> running_{};
    std::array<int32_t, kPlotLength> ring_{};
    int64_t ringCount_ = 0;
    std::vector<int64_t> dailyDays_;
};

// Reads the history at path once and gives its figures together with what the reading found.
struct HistorySummary {
    HistoryReading Reading;
    HistoryFigures Figures;
};
HistorySummary SummariseHistory(const std::filesystem::path& path, int64_t now);
