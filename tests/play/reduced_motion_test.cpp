// Reduce Motion on the virtual clock: the generator's build-up is neither paced nor drawn step by step.
#include <gtest/gtest.h>

#include "engine/engine_test_support.h"
#include "engine/generator.h"
#include "engine/random.h"
#include "play/generator_show.h"
#include "play/play_fixture.h"
#include "play/play_state.h"
#include "render/tile_cells.h"
#include "session/screen_state.h"
#include "session/timing.h"

namespace play_test {
namespace {

double GenerateTakesMs() {
    engine_test::UseSmallGridParameters();
    const double start = NowMs();
    GenerateCrossword(GeneratorOnBoard());
    return NowMs() - start;
}

TEST_F(PlayScreen, ReducedMotionShowsTheGeneratedGridAtOnce) {
    engine_test::UseShippedWordList();
    Generator.Pacing = true;
    Generator.Drawing = true;
    EXPECT_GT(GenerateTakesMs(), 100.0) << "the build-up is paced";

    const ReducedMotion reduced;
    EXPECT_EQ(GenerateTakesMs(), 0.0);
    Step();
    for (int row = 0; row < Puzzle.GridRows; ++row)
        for (int column = 0; column < Puzzle.GridColumns; ++column) {
            const int tile = Puzzle.Solution(column, row) == kCellBlocked ? kTileBlocked : kTileEmpty;
            EXPECT_EQ(window->ScreenPixel(CellX(column) + 11, CellY(row) + 11), TilePixel(tile, 11, 11))
                << column << "," << row;
        }
}

}  // namespace
}  // namespace play_test
