// Reduce Motion on the virtual clock: the generator's build-up is neither paced nor drawn step by step.
#include <gtest/gtest.h>

#include "engine/engine_test_support.h"
#include "engine/generator.h"
#include "engine/random.h"
#include "play/generator_show.h"
#include "play/level_setup.h"
#include "play/play_fixture.h"
#include "play/play_state.h"
#include "render/tile_cells.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "session/timing.h"

namespace play_test {
namespace {

// Times one generation on the virtual clock, using small grid parameters and seed 8 and drawing
// through the on-board generator view.
double GenerateTakesMs() {
    engine_test::UseSmallGridParameters(Puzzle);
    Random random(8);
    const double start = NowMs();
    GenerateCrossword(Puzzle, engine_test::TestList(), random, GeneratorOnBoard());
    return NowMs() - start;
}

TEST_F(PlayScreenTest, ReducedMotionShowsTheGeneratedGridAtOnce) {
    engine_test::UseShippedWordList();
    // Pacing and drawing are both on, so the first run shows that the slow path takes more than
    // 100 ms.
    Generator.Pacing = true;
    Generator.Drawing = true;
    EXPECT_GT(GenerateTakesMs(), 100.0) << "the build-up is paced";

    // The guard keeps Reduce Motion on until the end of the test, so the second run must take no
    // clock time at all.
    const ReducedMotion reduced;
    EXPECT_EQ(GenerateTakesMs(), 0.0);
    // One step lets the window show the final board before its pixels are compared.
    Step();
    for (int row = 0; row < Puzzle.GridRows; ++row)
        for (int column = 0; column < Puzzle.GridColumns; ++column) {
            // Each cell is sampled 11 pixels in. Blocked cells must show the blocked tile and open
            // cells the empty tile.
            const int tile = Puzzle.Solution(column, row) == kCellBlocked ? kTileBlocked : kTileEmpty;
            EXPECT_EQ(window->ScreenPixel(CellX(column) + 11, CellY(row) + 11), TilePixel(tile, 11, 11))
                << column << "," << row;
        }
}

// The board's wipe (before a window, after a solved level) and its refill take no time.
TEST_F(PlayScreenTest, ReducedMotionWipesAndRefillsTheBoardAtOnce) {
    UsePuzzle({"sun#", "o##a", "wasp"});
    Puzzle.AnimateBoard = kTrue;
    // Measures a board-drawing function by the virtual clock time it uses.
    const auto takes = [](void (*draw)()) {
        const double start = NowMs();
        draw();
        return NowMs() - start;
    };
    EXPECT_GT(takes(DrawEmptyBoard), 0.0) << "animated, cell by cell";
    {
        const ReducedMotion reduced;
        EXPECT_EQ(takes(DrawEmptyBoard), 0.0);
        EXPECT_EQ(takes(RedrawBoard), 0.0);
    }
    Puzzle.AnimateBoard = kFalse;
    Step();
    // (3,0) is the '#' of "sun#", and (0,2) is the open 'w' of "wasp", which shows empty because
    // no word has been placed.
    EXPECT_EQ(window->ScreenPixel(CellX(3) + 11, CellY(0) + 11), TilePixel(kTileBlocked, 11, 11));
    EXPECT_EQ(window->ScreenPixel(CellX(0) + 11, CellY(2) + 11), TilePixel(kTileEmpty, 11, 11));
}

}  // namespace
}  // namespace play_test
