// The summaries' figures: the best word score of a level and the timed game's bonus for the time left.
#include "engine/scoring.h"

#include <gtest/gtest.h>

namespace {

TEST(Scoring, MaximumAndTimeBonusAsTheSummariesShowThem) {
    struct Case {
        int32_t startBonusWords, words, minutes, seconds;
        int32_t maximum, bonus, minutesAfter;
    } cases[] = {
        {0, 12, 1, 30, 120, 450, 1},
        {3, 20, 0, 5, 470, 25, 0},
        {2, 8, -1, 40, 260, 200, 0},  // a run-out clock's negative minutes count as none
        {0, 1, 0, 0, 10, 0, 0},
    };
    for (const Case& c : cases) {
        PuzzleModel model;
        model.BonusState[0] = c.startBonusWords;
        model.WordCount = c.words;
        model.TimeMinutes = c.minutes;
        model.TimeSeconds = c.seconds;
        model.Score = 1000;
        EXPECT_EQ(MaxWordScore(model), c.maximum);
        EXPECT_EQ(AddTimeBonus(model), c.bonus);
        EXPECT_EQ(model.Score, 1000 + c.bonus) << "added once, to the score";
        EXPECT_EQ(model.TimeMinutes, c.minutesAfter);
    }
}

TEST(Scoring, ACostNeverTakesTheScoreBelowZero) {
    PuzzleModel model;
    model.Score = 15;
    model.LevelScore = 15;
    ChargeScore(model, 20);
    EXPECT_EQ(model.Score, 0);
    EXPECT_EQ(model.LevelScore, 0) << "the level loses what the score lost";
    AddScore(model, 10);
    EXPECT_EQ(model.Score, 10);
    EXPECT_EQ(model.LevelScore, 10);
}

}  // namespace
