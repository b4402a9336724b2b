// The visible side of generation: pacing against the clock, the growing shape and the placing sound.
#include <cmath>

#include "audio/audio.h"
#include "audio/sound_effects.h"
#include "engine/generator.h"
#include "engine/puzzle.h"
#include "engine/timing.h"
#include "render/graphics.h"
#include "render/tile_cells.h"

GeneratorSettings Generator;

double GeneratorStepStart() { return Generator.Pacing ? std::floor(NowMs()) : 0.0; }

// A step that already took longer than its budget is not padded.
void GeneratorPaceStep(double stepStart, int ms) {
    if (!Generator.Pacing || IsSet(WaitAbort)) return;
    int elapsed = static_cast<int>(NowMs() - stepStart);
    if (elapsed < ms) Wait(ms - elapsed, false);
}

void GeneratorWordPlaced() {
    if (!Generator.Drawing) return;
    DrawGeneratorGrid();
    PlaySample(kSoundGeneratorStep);
}

void DrawGeneratorGrid() {
    for (int row = 0; row < Puzzle.GridRows; ++row) {
        for (int column = 0; column < Puzzle.GridColumns; ++column) {
            int32_t cell = Puzzle.Solution(column, row);
            int tile = (cell == kCellOpen || cell == kCellBlocked) ? kTileBlocked : kTileEmpty;
            TileSheet.DirectBltSprite(BackBuffer.hDC(), CellX(column), CellY(row), tile);
        }
    }
    CopyToWindow(kBoardAreaX, kBoardAreaY, kBoardAreaSize, kBoardAreaSize);
}
