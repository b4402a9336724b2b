#pragma once
// How a level ends, decided on the model: solved when the list is empty, then the summary it leads to, the
// timed game's time bonus, the next level, and whether the hall of fame asks for the player's name. The
// screens only show what these return.
#include <cstdint>

#include "engine/puzzle.h"

// No word is left in the list.
bool LevelSolved(const PuzzleModel& model);

enum class LevelEnd {
    LevelCompleted,       // a classic or timed level: on to the next one
    GameCompleted,        // the last level of the table
    SingleGameCompleted,  // the single game's one crossword
    DailyCompleted,       // the daily crossword
};
LevelEnd SolvedLevelEnd(const PuzzleModel& model);

// The figures of a solved level's summary.
struct LevelSummary {
    int32_t WordScore = 0;     // what the level's words scored
    int32_t MaxWordScore = 0;  // the best they could have scored
    int32_t TimeBonus = 0;     // the timed game's bonus for the time left, already in TotalScore
    int32_t TotalScore = 0;
};
// Closes a solved level: a timed game's time bonus goes to the score, once. Returns the summary.
LevelSummary CloseSolvedLevel(PuzzleModel& model);

// The next level of the table is the one to play.
void AdvanceLevel(PuzzleModel& model);

// When a classic or timed game ends: whether the player is asked for a name. The score must be at least 1
// and enter the table, and the game must have been played (more than 20 clicks) or finished.
bool OffersHallOfFame(const PuzzleModel& model, int32_t playClicks, bool scoreEntersTable);
