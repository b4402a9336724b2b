// How a solved level ends, by the rules alone: the summary it leads to, the time bonus, the next level and
// the hall of fame's offer.
#include "engine/level_end.h"

#include <gtest/gtest.h>

#include "engine/flags.h"
#include "engine/game_type.h"
#include "engine/levels.h"

namespace {

TEST(LevelEnd, SolvedWhenNoWordIsLeftInTheList) {
    PuzzleModel m;
    m.WordCount = 2;
    EXPECT_TRUE(LevelSolved(m));
    // Word 2 lies within WordCount 2, so while it is still in the list the level is not solved;
    // LevelSolved looks only at the words up to WordCount.
    m.Words[2].InList = kTrue;
    EXPECT_FALSE(LevelSolved(m));
    m.Words[2].InList = kFalse;
    m.Words[3].InList = kTrue;  // beyond the level's words: not one of them
    EXPECT_TRUE(LevelSolved(m));
}

TEST(LevelEnd, SummaryTimeBonusAndNextLevel) {
    struct Case {
        const char* name;
        int32_t gameType, level, minutes, seconds;
        LevelEnd end;
        int32_t timeBonus, total, nextLevel;
    } cases[] = {
        {"a classic level", kClassicGame, 7, 1, 30, LevelEnd::LevelCompleted, 0, 500, 8},
        {"a timed level: 5 points a second left", kTimedGame, 7, 1, 30, LevelEnd::LevelCompleted, 450, 950,
         8},
        {"a run-out clock gives nothing", kTimedGame, 3, -1, 0, LevelEnd::LevelCompleted, 0, 500, 4},
        {"the last classic level", kClassicGame, kLevelCount, 0, 10, LevelEnd::GameCompleted, 0, 500, 101},
        {"the last timed level", kTimedGame, kLevelCount, 0, 10, LevelEnd::GameCompleted, 50, 550, 101},
        {"a single game, whatever its clock", kSingleGame, 1, 2, 0, LevelEnd::SingleGameCompleted, 0, 500, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PuzzleModel m;
        m.GameType = c.gameType;
        m.Level = c.level;
        m.TimeMinutes = c.minutes;
        m.TimeSeconds = c.seconds;
        m.WordCount = 12;
        m.BonusState[0] = 2;
        m.Score = 500;
        m.LevelScore = 160;
        EXPECT_EQ(SolvedLevelEnd(m), c.end);
        const LevelSummary summary = CloseSolvedLevel(m);
        EXPECT_EQ(summary.WordScore, 160);
        // The expected maximum is 90 for each unit of BonusState[0] plus 10 for each word: 90 * 2
        // + 10 * 12 = 300.
        EXPECT_EQ(summary.MaxWordScore, 90 * 2 + 10 * 12);
        // A timed level pays 5 points for each second left: 1:30 is 90 s, so 450, and 0:10 gives
        // 50; a negative minute count gives 0, as do classic and single games.
        EXPECT_EQ(summary.TimeBonus, c.timeBonus);
        EXPECT_EQ(summary.TotalScore, c.total);
        // Score already holds the word points, so the new total is the old Score plus the time
        // bonus only (500 + 450 = 950), and it is written back into the model.
        EXPECT_EQ(m.Score, c.total);
        EXPECT_EQ(m.LevelScore, 160) << "the bonus is not a word score";
        AdvanceLevel(m);
        // AdvanceLevel adds one in every case in this table, even after the last level.
        EXPECT_EQ(m.Level, c.nextLevel);
    }
}

TEST(LevelEnd, TheHallOfFameAsksForANameOnlyForAPlayedGameThatEntersTheTable) {
    struct Case {
        const char* name;
        int32_t gameType, score, clicks, level;
        bool entersTable, offered;
    } cases[] = {
        {"played and entering", kClassicGame, 3000, 21, 12, true, true},
        {"timed, played and entering", kTimedGame, 3000, 40, 12, true, true},
        {"20 clicks are not enough", kClassicGame, 3000, 20, 12, true, false},
        {"the last level needs no clicks", kClassicGame, 3000, 0, kLevelCount, true, true},
        {"not entering the table", kClassicGame, 3000, 50, 12, false, false},
        {"a score of 0", kTimedGame, 0, 50, 12, true, false},
        {"a single game never", kSingleGame, 3000, 50, 1, true, false},
    };
    for (const Case& c : cases) {
        PuzzleModel m;
        m.GameType = c.gameType;
        m.Score = c.score;
        m.Level = c.level;
        // A name is asked for only when every condition holds: the table is entered, the score is
        // above 0, the game is not a single game, and there were more than 20 clicks or the level
        // is the last one.
        EXPECT_EQ(OffersHallOfFame(m, c.clicks, c.entersTable), c.offered) << c.name;
    }
}

}  // namespace
