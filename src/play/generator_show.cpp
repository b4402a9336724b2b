/*
 * Supplies the generator's GeneratorShow hooks, which pace and draw a crossword build on the
 * board. StepStart reads the clock before a step and PaceStep waits out whatever remains of that
 * step's budget. WordPlaced redraws the grid's shape and plays the step sound, and Finished draws
 * it once at the end. All of them follow Generator's Pacing and Drawing switches, and the Reduce
 * Motion setting.
 */
#include "play/generator_show.h"

#include "audio/audio.h"
#include "audio/sound_effects.h"
#include "engine/game_math.h"
#include "play/board_geometry.h"
#include "render/graphics.h"
#include "render/tile_cells.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "session/timing.h"

namespace {

// With Reduce Motion on, the build-up is neither paced nor drawn: the finished grid appears at once.
bool ShowsSteps() { return !Screens().ReduceMotion; }

// Zero when pacing is off, because PaceStep then returns before it reads stepStart.
double StepStart() { return Generator.Pacing && ShowsSteps() ? Int(NowMs()) : 0.0; }

// A step that already took longer than its budget is not padded.
void PaceStep(double stepStart, int ms) {
    if (!Generator.Pacing || !ShowsSteps() || IsSet(WaitAbort)) return;
    int elapsed = static_cast<int>(NowMs() - stepStart);
    // Example: a 40 ms budget after a 15 ms step waits 25 ms; WaitAbort skips the wait entirely.
    if (elapsed < ms) Wait(ms - elapsed, false);
}

void WordPlaced() {
    if (!Generator.Drawing || !ShowsSteps()) return;
    DrawGeneratorGrid();
    PlaySample(kSoundGeneratorStep);
}

void Finished() {
    if (Generator.Drawing) DrawGeneratorGrid();
}

}  // namespace

GeneratorShow GeneratorOnBoard() {
    return {.StepStart = StepStart, .PaceStep = PaceStep, .WordPlaced = WordPlaced, .Finished = Finished};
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
