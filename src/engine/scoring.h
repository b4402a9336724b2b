#pragma once
// Scores: what every move gains or costs, and the summaries' maximum and time bonus.
#include <cstdint>

#include "engine/puzzle.h"

// A gain goes to Score and LevelScore alike.
void AddScore(PuzzleModel& model, int32_t points);
// A cost never takes Score below 0; LevelScore loses exactly what Score lost.
void ChargeScore(PuzzleModel& model, int32_t points);
// The best word score of the level: 90 per bonus word it started with plus 10 per word.
int32_t MaxWordScore(const PuzzleModel& model);
// The timed game's bonus for the time left, added to Score once: 5 points a second, a run-out clock's
// negative minutes set to 0 first.
int32_t AddTimeBonus(PuzzleModel& model);
