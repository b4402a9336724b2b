#pragma once
// The visible side of generation: pacing against the clock, the growing shape and the placing sound.
#include "engine/generator.h"

// Tests switch the show off: no pacing, no drawing, no sound.
struct GeneratorSettings {
    bool Pacing = true;   // pace each word step against the clock
    bool Drawing = true;  // draw the shape and play the placing sound
};
extern GeneratorSettings Generator;

// The hooks that show a generation on the board, following Generator.
GeneratorShow GeneratorOnBoard();

// Draws the grid's shape (blocked and open cells blocked, letter cells empty) and shows the board area.
void DrawGeneratorGrid();
