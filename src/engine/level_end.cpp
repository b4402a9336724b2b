/*
 * Decides a level's end on PuzzleModel alone. LevelSolved tests the word list, SolvedLevelEnd
 * picks which ending follows, CloseSolvedLevel builds the summary and adds a timed game's time
 * bonus through AddTimeBonus, AdvanceLevel steps on, and OffersHallOfFame decides on the name
 * prompt. CloseSolvedLevel adds to the score each time it runs, so it must be called only once per
 * solved level.
 */
#include "engine/level_end.h"

#include "engine/flags.h"
#include "engine/game_type.h"
#include "engine/levels.h"
#include "engine/scoring.h"

namespace {

// More clicks than this make a game played enough to enter the hall of fame before its last level.
constexpr int32_t kHallOfFameClicks = 20;

}  // namespace

bool LevelSolved(const PuzzleModel& model) {
    // Words are indexed 1..WordCount. A level with no words counts as solved.
    for (int i = 1; i <= model.WordCount; ++i)
        if (IsSet(model.Words[static_cast<std::size_t>(i)].InList)) return false;
    return true;
}

LevelEnd SolvedLevelEnd(const PuzzleModel& model) {
    if (model.GameType == kSingleGame) return LevelEnd::SingleGameCompleted;
    if (model.GameType == kDailyGame) return LevelEnd::DailyCompleted;
    // Only level 100, kLevelCount, completes a classic or timed game.
    return model.Level == kLevelCount ? LevelEnd::GameCompleted : LevelEnd::LevelCompleted;
}

LevelSummary CloseSolvedLevel(PuzzleModel& model) {
    LevelSummary summary;
    summary.WordScore = model.LevelScore;
    summary.MaxWordScore = MaxWordScore(model);
    // TotalScore is read after the bonus is added, so it includes it.
    if (model.GameType == kTimedGame) summary.TimeBonus = AddTimeBonus(model);
    summary.TotalScore = model.Score;
    return summary;
}

void AdvanceLevel(PuzzleModel& model) { model.Level += 1; }

bool OffersHallOfFame(const PuzzleModel& model, int32_t playClicks, bool scoreEntersTable) {
    if (!PlaysLevels(model.GameType) || !scoreEntersTable || model.Score < 1) return false;
    // A positive score that enters the table still needs more than 20 clicks or the last level.
    return playClicks > kHallOfFameClicks || model.Level == kLevelCount;
}
