#pragma once
// Shared set-up of the engine tests: the real word list and the shipped pattern cache, loaded once, and a
// plain reading of the lookups to compare the engine's faster ones with.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/puzzle.h"
#include "engine/random.h"
#include "engine/wordlist.h"

namespace engine_test {

// What the engine tests work on, owned by the test binary: a word list, a crossword and a generator.
WordListState& TestList();
PuzzleModel& TestCrossword();
Random& TestRandom();
// A pick from the test list, skipping the test crossword's words, drawing from the test generator.
WordPick TestPick();

// Loads the embedded word list and the build's plcache.dat into the test list, and forgets the test
// crossword's words.
void UseShippedWordList();
// A 9 x 7 grid of words 3 to 9 letters long, no limits on either direction (the tests draw from seed 8).
void UseSmallGridParameters(PuzzleModel& model);

// Wildcard match of a whole text: letters, '?' and bracketed sets.
bool Like(std::string_view text, std::string_view pattern);

// Straightforward list scans, the same random starting points and scan order as the game's lookups.
std::string ReferenceWithPrefix(std::string_view prefix, int32_t minLen, int32_t maxLen);
std::string ReferenceMatching(std::string_view pattern);
std::string ReferenceMatchingPrefix(std::string_view pattern, int32_t minLen, int32_t maxLen, int32_t n);
std::string ReferenceNextLetterSet(std::string_view pattern, int32_t minLen, int32_t maxLen);

}  // namespace engine_test
