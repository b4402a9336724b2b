// What the player sees while a crossword is generated: its shape, never its letters.
#include <gtest/gtest.h>

#include "engine/engine_test_support.h"
#include "engine/generator.h"
#include "play/board_geometry.h"
#include "play/generator_show.h"
#include "render/graphics.h"
#include "render/tile_cells.h"
#include "session/game_session.h"

namespace {

// A tile sheet of 8 x 8 cells, each a colour of its own, so a drawn cell shows which tile it got.
platform::Pixel TileColour(int tile) { return platform::Rgb(static_cast<uint8_t>(tile * 3), 40, 90); }

}  // namespace

TEST(GeneratorDrawing, ShapeShowsBlockedAndLetterCells) {
    engine_test::UseShippedWordList();
    const cSpriteBitmaps savedSheet = TileSheet;
    const cBitmap savedBuffer = BackBuffer;

    platform::Canvas sheet;
    ASSERT_TRUE(sheet.Create(8 * kCellSize, 8 * kCellSize));
    for (int tile = 1; tile <= 64; ++tile)
        sheet.Fill({((tile - 1) % 8) * kCellSize, ((tile - 1) / 8) * kCellSize, kCellSize, kCellSize},
                   TileColour(tile));
    ASSERT_TRUE(TileSheet.CreateFromPicture(sheet, 8, 8, nullptr, platform::kMagenta));
    ASSERT_TRUE(BackBuffer.CreateAtSize(800, 600));

    const GeneratorSettings savedShow = Generator;
    Generator.Pacing = false;
    Generator.Drawing = true;
    engine_test::UseSmallGridParameters(Puzzle);
    Random random(8);
    GenerateCrossword(Puzzle, engine_test::TestList(), random, GeneratorOnBoard());
    Generator.Drawing = false;

    for (int row = 0; row < Puzzle.GridRows; ++row) {
        for (int column = 0; column < Puzzle.GridColumns; ++column) {
            int tile = Puzzle.Solution(column, row) == kCellBlocked ? kTileBlocked : kTileEmpty;
            EXPECT_EQ(BackBuffer.hDC().GetPixel(CellX(column) + 11, CellY(row) + 11), TileColour(tile))
                << column << "," << row;
        }
    }
    // Outside the grid the back buffer is untouched.
    EXPECT_NE(BackBuffer.hDC().GetPixel(CellX(9) + 11, CellY(0) + 11), TileColour(kTileBlocked));
    EXPECT_NE(BackBuffer.hDC().GetPixel(CellX(0) + 11, CellY(7) + 11), TileColour(kTileBlocked));

    TileSheet = savedSheet;
    BackBuffer = savedBuffer;
    Generator = savedShow;  // the game tests that follow generate with pacing
}
