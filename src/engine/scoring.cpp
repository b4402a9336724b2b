#include "engine/scoring.h"

#include <algorithm>

#include "engine/puzzle.h"

void AddScore(PuzzleModel& model, int32_t points) {
    model.Score += points;
    model.LevelScore += points;
}

void ChargeScore(PuzzleModel& model, int32_t points) {
    const int32_t lost = std::min(points, std::max(model.Score, 0));
    model.Score -= lost;
    model.LevelScore -= lost;
}

int32_t MaxWordScore() { return 90 * Puzzle.BonusState[0] + 10 * Puzzle.WordCount; }

int32_t AddTimeBonus() {
    Puzzle.TimeMinutes = std::max(Puzzle.TimeMinutes, 0);
    const int32_t bonus = (Puzzle.TimeMinutes * 60 + Puzzle.TimeSeconds) * 5;
    Puzzle.Score += bonus;
    return bonus;
}
