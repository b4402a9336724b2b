#pragma once
// The visible side of generation: pacing against the clock, the growing shape and the placing sound.
#include "engine/generator.h"
#include "play/play_state.h"

// The hooks that show a generation on the board, following Generator.
GeneratorShow GeneratorOnBoard();

// Draws the grid's shape (blocked and open cells blocked, letter cells empty) and shows the board area.
void DrawGeneratorGrid();
