/*
 * Applies move gains, capped costs and the timed game's bonus to the model's Score and LevelScore.
 */
#include "engine/scoring.h"

#include <algorithm>

#include "engine/puzzle.h"

void AddScore(PuzzleModel& model, int32_t points) {
    model.Score += points;
    model.LevelScore += points;
}

void ChargeScore(PuzzleModel& model, int32_t points) {
    // With Score 30, a charge of 50 takes 30 and leaves 0; a negative Score loses nothing.
    const int32_t lost = std::min(points, std::max(model.Score, 0));
    model.Score -= lost;
    model.LevelScore -= lost;
}

int32_t MaxWordScore(const PuzzleModel& model) { return 90 * model.BonusState[0] + 10 * model.WordCount; }

int32_t AddTimeBonus(PuzzleModel& model) {
    model.TimeMinutes = std::max(model.TimeMinutes, 0);
    const int32_t bonus = (model.TimeMinutes * 60 + model.TimeSeconds) * 5;
    model.Score += bonus;
    return bonus;
}
