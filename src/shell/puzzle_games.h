#pragma once
// The games built from a puzzle code: a single game's fresh code, today's daily, and their saving beside
// the saved record (the code, and a daily's date, in a small tag file).
#include <cstdint>
#include <string>

#include "engine/flags.h"
#include "engine/puzzle_code.h"

// A seed below kPuzzleSeedLimit and a first row and column, drawn from the system's entropy mixed with the
// clock: two players starting at the same second get different crosswords.
PuzzleParameters FreshPuzzle(int32_t rows, int32_t columns, int32_t minimum, int32_t maximum, int32_t bonus,
                             int32_t help);
// "Puzzle code: XXXXXXXXXXXX", as the summaries and the continue question show it.
inline std::string PuzzleCodeLine(const std::string& code) { return "Puzzle code: " + code; }

// Starts the code's crossword as a new single game.
void StartSingleGame(const PuzzleParameters& parameters);
// Starts the daily crossword of today's UTC date, as practice when today's result is already in.
void StartTodaysDaily();
// The UTC day the game believes it is.
int64_t GameToday();

// Saves the game in its slot, with its tag for a single or daily game. False when either failed.
bool SaveCurrentGame(Flag valid);
// Reads the game type's slot into the model and, for a single or daily game, its tag into the identity
// (a daily saved on an earlier date, or whose date has its result already, continues as practice).
void LoadCurrentGame();
