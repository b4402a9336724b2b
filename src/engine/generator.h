#pragma once
// The crossword generator: horizontal words on every second row, vertical words on every second column
// through them. The game shows it growing word by word; tools and tests run it unseen.

// What the watching player sees: hooks the game passes in. An empty hook is skipped, and without hooks a
// run is not paced at all.
struct GeneratorShow {
    double (*StepStart)() = nullptr;                       // the clock at the start of a word step
    void (*PaceStep)(double stepStart, int ms) = nullptr;  // returns once ms have passed since stepStart
    void (*WordPlaced)() = nullptr;                        // a word step placed its word
    void (*Finished)() = nullptr;                          // the final shape is ready
};

// Fills Solution, the blocked cells of the Letters layer, Words, WordCount and LetterCells from the game
// parameters of the puzzle model.
void GenerateCrossword(const GeneratorShow& show = {});

// A level always has words to place: a crossword that comes out without any (word lengths the grid cannot
// hold, say) is generated again a few times, then with the word lengths widened to 2 up to the grid's
// longer side and no limit on the word counts. The tries are bounded. Returns false when the level's
// parameters had to be widened.
bool GenerateLevelCrossword(const GeneratorShow& show = {});
