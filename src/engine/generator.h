#pragma once
// The crossword generator: horizontal words on every second row, vertical words on every second column
// through them. The game shows it growing word by word; tools and tests run it unseen.
#include <cstdint>
#include <string_view>

// What the watching player sees: hooks the game passes in. An empty hook is skipped, and without hooks a
// run is not paced at all.
struct GeneratorShow {
    double (*StepStart)() = nullptr;                       // the clock at the start of a word step
    void (*PaceStep)(double stepStart, int ms) = nullptr;  // returns once ms have passed since stepStart
    void (*WordPlaced)() = nullptr;                        // a word step placed its word
    void (*Finished)() = nullptr;                          // the final shape is ready
    // Tools that build the pattern cache watch which letter sets the generator asks for.
    void (*LetterSetAsked)(std::string_view pattern, int32_t minLen, int32_t maxLen) = nullptr;
};

struct PuzzleModel;
struct WordListState;
class Random;

// Fills Solution, the blocked cells of the Letters layer, Words, WordCount and LetterCells from the game
// parameters of the model, with words of the list, drawing from random. Touches nothing else, so runs with
// their own model and generator may go on at once on several threads.
void GenerateCrossword(PuzzleModel& model, const WordListState& list, Random& random,
                       const GeneratorShow& show = {});

// A level always has words to place: a crossword that comes out without any (word lengths the grid cannot
// hold, say) is generated again a few times, then with the word lengths widened to 2 up to the grid's
// longer side and no limit on the word counts. The tries are bounded. Returns false when the level's
// parameters had to be widened.
bool GenerateLevelCrossword(PuzzleModel& model, const WordListState& list, Random& random,
                            const GeneratorShow& show = {});
