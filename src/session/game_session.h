#pragma once
// The game being played: its crossword model and the generator its levels, sounds and default tables draw
// from, and the word list loaded once at start-up. The engine keeps none of this itself; the game hands
// it in. The names the game's code reads are references into it.
#include <cstdint>
#include <string>

#include "engine/levels.h"
#include "engine/local_hof.h"
#include "engine/puzzle.h"
#include "engine/puzzle_code.h"
#include "engine/random.h"
#include "engine/wordlist.h"

// The crossword of a single or daily game: its code and what it holds, and for a daily its UTC date and
// whether this attempt is practice (never the day's result).
struct PuzzleIdentity {
    std::string Code;
    PuzzleParameters Parameters;
    int64_t Day = 0;
    bool Practice = false;
};

struct GameSession {
    PuzzleModel Puzzle;
    Random Dice;
    LevelTable Levels;  // the classic and timed games' levels, read at start-up
    LocalHallOfFameState HallOfFame;
    PuzzleIdentity Identity;
};
GameSession& Game();

// Read-only once start-up has loaded it.
WordListState& GameWordList();

inline PuzzleModel& Puzzle = Game().Puzzle;
inline LevelTable& Levels = Game().Levels;
inline LocalHallOfFameState& HallOfFame = Game().HallOfFame;
// A number from the game's generator, 0 <= r < 1.
inline double Rnd() { return Game().Dice.Next(); }
