#pragma once
// Puzzle codes: a crossword's generation parameters and seed packed into 12 characters a person can read
// aloud and type. The same code builds the same crossword on every machine (the generator's draws all come
// from the one seeded Random), and a typo is refused by the check character instead of giving another
// crossword.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/puzzle.h"

struct WordListState;
struct LevelRecord;

// What a code holds: the custom form's fields, the first across row and down column the game draws, and
// the seed of the generator every draw of the set-up comes from.
struct PuzzleParameters {
    int32_t Rows = 9;
    int32_t Columns = 9;
    int32_t MinWordLength = 3;
    int32_t MaxWordLength = 8;
    int32_t BonusWords = 0;
    int32_t HelpLetters = 0;
    int32_t FirstAcrossRow = 0;
    int32_t FirstDownColumn = 0;
    uint64_t Seed = 0;
    bool operator==(const PuzzleParameters&) const = default;
};

// Digits 2-9 and the letters without I, L and O: 31 symbols, none mistaken for another.
inline constexpr std::string_view kPuzzleCodeAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
inline constexpr std::size_t kPuzzleCodeLength = 12;  // 11 carrying the value, 1 check character
// The parameters take 13 x 13 grid sizes, 11 x 11 word lengths, 7 bonus counts, 5 help counts and 2 x 2
// first rows and columns; seeds run from 0 to below what is left of 31^11 (about 8.9 thousand million).
inline constexpr uint64_t kPuzzleParameterRadix = 13ull * 13 * 11 * 11 * 7 * 5 * 2 * 2;
inline constexpr uint64_t kPuzzleSeedLimit = 25408476896404831ull / kPuzzleParameterRadix;  // 31^11 / radix

// Empty text when the parameters are ones the custom form accepts and the seed is below the limit, else
// what is wrong, in words a player can act on.
std::string CheckPuzzleParameters(const PuzzleParameters& parameters);

// The code of parameters that pass CheckPuzzleParameters.
std::string EncodePuzzleCode(const PuzzleParameters& parameters);

// Reads a typed code: letters in either case, spaces and hyphens ignored. Empty text and out set when
// the code is good; else the reason it is refused (out untouched).
std::string DecodePuzzleCode(std::string_view typed, PuzzleParameters& out);

// The level parameters a code gives; the generator is then seeded with its Seed.
LevelRecord PuzzleLevel(const PuzzleParameters& parameters);

// The crossword a code stands for, as the player first sees it: generated, bonus words marked, help letters
// shown, the list sorted, nothing placed yet. gameType is stored in the model as given.
PuzzleModel PuzzleCrossword(const WordListState& list, const PuzzleParameters& parameters,
                            int32_t gameType = kSingleGame);
// The same into a model the caller owns (its Score is kept: a single game's score runs on).
void BuildPuzzleCrossword(PuzzleModel& model, const WordListState& list, const PuzzleParameters& parameters);

// The crossword as text, the same bytes on every machine: the code, the grid one row a line ('#' blocked,
// '.' open, a help letter as itself), the words one a line in list order, then "maximum score: N".
std::string PuzzleText(const PuzzleModel& model, std::string_view code);
