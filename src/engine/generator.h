#pragma once
// The crossword generator: horizontal words on every second row, vertical words on every second column
// through them, shown growing word by word while the player watches.

// Tools and tests switch the show off: no pacing, no drawing, no sound.
struct GeneratorSettings {
    bool Pacing = true;   // pace each word step against the clock
    bool Drawing = true;  // draw the shape and play the placing sound
};
extern GeneratorSettings Generator;

// Fills Solution, the blocked cells of the Letters layer, Words, WordCount and LetterCells from the game
// parameters of the puzzle model.
void GenerateCrossword();

// Draws the grid's shape (blocked and open cells as tile 30, letter cells empty) and shows the board area.
void DrawGeneratorGrid();

// Called by the generator after each step; the show's side lives apart from the generation logic.
void GeneratorPaceStep(double stepStart, int ms);
void GeneratorWordPlaced();
double GeneratorStepStart();
