#pragma once
// A level's crossword from its parameters: the generated words, the bonus words marked on the board, the
// help letters shown, the list sorted and the counters set. The play screen draws it as it comes; a server
// builds the same crossword from the same seed with no screen at all.
#include <cstdint>

#include "engine/generator.h"
#include "engine/puzzle.h"

struct LevelRecord;
struct WordListState;
class Random;

// A new level's counters before its crossword is built: nothing placed, nothing scored in the level yet.
void StartLevel(PuzzleModel& model);

// Generates the crossword of the model's parameters and prepares it for play; returns the bonus words
// marked (the player hears them).
int32_t BuildLevelCrossword(PuzzleModel& model, const WordListState& list, Random& random,
                            const GeneratorShow& show = {});

// The same, whole, from the level's parameters and a seed: the crossword level `level` of a game of
// gameType starts with when the game's generator was seeded with seed.
PuzzleModel LevelCrossword(const WordListState& list, const LevelRecord& parameters, int32_t gameType,
                           int32_t level, uint64_t seed);

// Marks up to BonusWords words of the solution as bonus words and sets BonusWords to those marked.
int32_t MarkBonusWords(PuzzleModel& model, Random& random);
// Shows up to HelpLetters crossing letters of the solution on the board and sets HelpLetters to those shown.
void PlaceHelpLetters(PuzzleModel& model, Random& random);
// Longest first, equal lengths in character-code order; every word goes into the list.
void SortWordList(PuzzleModel& model);
