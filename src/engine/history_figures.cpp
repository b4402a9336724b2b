/*
 * Turns history lines, fed to Add in file order, into the figures of each game type plus the
 * recent plots and the daily streaks, which Finish completes once all lines are in. Add groups
 * lines into games, keeping only the newest running score of the game still open, and adds up sums
 * that Finish turns into means. A ring of the last kPlotLength level scores and a per-day best for
 * the last kPlotLength UTC days are filled as lines arrive. Finish closes the open games, unrolls
 * the ring oldest first and counts runs of consecutive daily days. SummariseHistory joins this to
 * ReadHistory so the file is read once.
 */
#include "engine/history_figures.h"

#include <algorithm>

#include "base/utc_time.h"

namespace {

// A type with nothing counted gets a mean of 0 instead of a division by zero.
double Mean(int64_t sum, int64_t count) {
    return count == 0 ? 0.0 : static_cast<double>(sum) / static_cast<double>(count);
}

// Classic levels 1, 2, 3 then 2: the last 2 is not above 3, so it begins a new game.
bool StartsGame(HistoryGame game, int32_t level, int32_t lastLevel) {
    if (game == HistoryGame::Single || game == HistoryGame::Daily) return true;
    return level == 1 || level <= lastLevel;
}

}  // namespace

HistoryFiguresBuilder::HistoryFiguresBuilder(int64_t now) : today_(base::UtcDay(now)) {}

// The open game's score is that of its last line; the reset makes a second call a no-op.
void HistoryFiguresBuilder::CloseGame(HistoryGame game) {
    Running& running = running_[static_cast<std::size_t>(game)];
    if (!running.OpenGameScore) return;
    GameTypeFigures& figures = figures_.Games[static_cast<std::size_t>(game)];
    figures.Games += 1;
    figures.BestScore = std::max(figures.BestScore, *running.OpenGameScore);
    running.FinalScoreSum += *running.OpenGameScore;
    running.OpenGameScore.reset();
}

void HistoryFiguresBuilder::Add(const HistoryLine& line) {
    const auto type = static_cast<std::size_t>(line.Game);
    Running& running = running_[type];
    GameTypeFigures& figures = figures_.Games[type];
    if (StartsGame(line.Game, line.Level, running.LastLevel)) CloseGame(line.Game);
    running.OpenGameScore = line.Score;
    running.LastLevel = line.Level;

    // The first level seeds the bests directly, since a BestMoves of 0 under std::min would stay
    // 0.
    const bool first = figures.Levels == 0;
    figures.Levels += 1;
    figures.BestLevelScore = first ? line.LevelScore : std::max(figures.BestLevelScore, line.LevelScore);
    figures.BestMoves = first ? line.Moves : std::min(figures.BestMoves, line.Moves);
    running.LevelScoreSum += line.LevelScore;
    running.MovesSum += line.Moves;
    figures_.Levels += 1;

    // The 35th line (ringCount_ 34) goes to slot 4, overwriting the 5th line's score.
    ring_[static_cast<std::size_t>(ringCount_ % kPlotLength)] = line.LevelScore;
    ringCount_ += 1;

    // Today lands in slot 29 and a day 29 days back in slot 0; older days and days after today are
    // left out.
    const int64_t day = base::UtcDay(line.Finished);
    const int64_t age = today_ - day;
    if (age >= 0 && age < kPlotLength) {
        std::optional<int32_t>& best = figures_.DailyBest[static_cast<std::size_t>(kPlotLength - 1 - age)];
        best = best ? std::max(*best, line.LevelScore) : line.LevelScore;
    }
    // Only a repeat of the previous day is dropped here; Finish sorts and deduplicates, since days
    // may come out of order.
    if (line.Game == HistoryGame::Daily && (dailyDays_.empty() || dailyDays_.back() != day))
        dailyDays_.push_back(day);
}

HistoryFigures HistoryFiguresBuilder::Finish() {
    for (std::size_t type = 0; type < kHistoryGames; ++type) {
        CloseGame(static_cast<HistoryGame>(type));
        GameTypeFigures& figures = figures_.Games[type];
        const Running& running = running_[type];
        figures.MeanScore = Mean(running.FinalScoreSum, figures.Games);
        figures.MeanLevelScore = Mean(running.LevelScoreSum, figures.Levels);
        figures.MeanMoves = Mean(running.MovesSum, figures.Levels);
    }
    // With ringCount_ 35, i runs 5 to 34, reading slots 5 to 29 and then 0 to 4.
    const int64_t kept = std::min<int64_t>(ringCount_, kPlotLength);
    for (int64_t i = ringCount_ - kept; i < ringCount_; ++i)
        figures_.LastLevelScores.push_back(ring_[static_cast<std::size_t>(i % kPlotLength)]);

    std::sort(dailyDays_.begin(), dailyDays_.end());
    dailyDays_.erase(std::unique(dailyDays_.begin(), dailyDays_.end()), dailyDays_.end());
    // Days 10, 11, 13, 14, 15 give runs 1, 2, 1, 2, 3, so BestStreak is 3 and run ends as the run
    // reaching the latest day.
    int64_t run = 0;
    for (std::size_t i = 0; i < dailyDays_.size(); ++i) {
        run = i > 0 && dailyDays_[i] == dailyDays_[i - 1] + 1 ? run + 1 : 1;
        figures_.BestStreak = std::max(figures_.BestStreak, run);
    }
    // A streak is still alive on a day whose daily has not been played yet.
    if (!dailyDays_.empty() && today_ - dailyDays_.back() <= 1 && today_ >= dailyDays_.back())
        figures_.CurrentStreak = run;
    return figures_;
}

HistorySummary SummariseHistory(const std::filesystem::path& path, int64_t now) {
    HistoryFiguresBuilder builder(now);
    HistorySummary summary;
    summary.Reading =
        ReadHistory(path, now, [&builder](const HistoryLine& line, std::string_view) { builder.Add(line); });
    summary.Figures = builder.Finish();
    return summary;
}
