// The board's pixels: where cells lie on screen, which cells a drop near a corner tries, and that a saved
// game stores placed words where the screen draws them.
#include "play/board_geometry.h"

#include <gtest/gtest.h>

#include "base/little_endian.h"
#include "engine/flags.h"
#include "engine/saved_games.h"

namespace {

PuzzleModel Grid(int columns, int rows) {
    PuzzleModel m;
    m.GridColumns = columns;
    m.GridRows = rows;
    return m;
}

TEST(BoardGeometry, TheBoardIsCentredInTheBoardArea) {
    EXPECT_EQ(BoardOriginX(Grid(15, 15)), 89);
    EXPECT_EQ(BoardOriginY(Grid(15, 15)), 87);
    EXPECT_EQ(BoardOriginX(Grid(3, 3)), 227);
    EXPECT_EQ(BoardOriginY(Grid(3, 3)), 225);
    EXPECT_EQ(BoardOriginX(Grid(8, 3)), 169);  // Int(169.5)
    EXPECT_EQ(CellX(Grid(8, 3), 2), 169 + 46);
}

TEST(BoardGeometry, ADropTriesTheCellsWhoseCornersLieStrictlyWithinTheSnap) {
    const PuzzleModel m = Grid(5, 5);
    const int x0 = CellX(m, 0), y0 = CellY(m, 0);
    struct Case {
        int x, y;
        CellBlock want;
    } cases[] = {
        {x0, y0, {0, 0, 1, 1}},
        {x0 + 19, y0 - 19, {0, 0, 2, 1}},  // the next column is near too
        {x0 + 20, y0, {1, 0, 1, 1}},       // 20 off is not near: only the next column
        {x0 + 12, y0 + 12, {0, 0, 2, 2}},  // near two columns and two rows
        {x0 - 20, y0, {0, 0, 0, 1}},       // left of the grid
        {CellX(m, 4) + 19, y0, {4, 0, 1, 1}},
        {CellX(m, 4) + 23, y0, {0, 0, 0, 1}},  // past the last column
    };
    for (const Case& c : cases) {
        const CellBlock got = CellsNear(m, c.x, c.y);
        EXPECT_EQ(got.columns, c.want.columns) << c.x - x0 << "," << c.y - y0;
        EXPECT_EQ(got.rows, c.want.rows) << c.x - x0 << "," << c.y - y0;
        if (got.columns > 0) {
            EXPECT_EQ(got.column, c.want.column);
        }
        if (got.rows > 0) {
            EXPECT_EQ(got.row, c.want.row);
        }
    }
}

TEST(BoardGeometry, ASavedGameStoresAPlacedWordWhereTheScreenDrawsIt) {
    for (int size : {15, 14, 8, 3}) {
        PuzzleModel m = Grid(size, size);
        m.WordCount = 1;
        WordEntry& word = m.Words[1];
        word.Text = "cat";
        word.Column = size - 3;
        word.Row = size - 1;
        const std::string record = EncodeSavedGame(m, kTrue);
        ASSERT_FALSE(record.empty());
        // After the 84-byte header and entry 0 (no text, 38 bytes): entry 1's length, text and three flags.
        const auto at = [&](std::size_t offset) {
            return static_cast<int32_t>(
                base::ReadLe32(reinterpret_cast<const unsigned char*>(record.data()) + offset));
        };
        const std::size_t numbers = 84 + 38 + 2 + 3 + 6;
        EXPECT_EQ(at(numbers), CellX(m, size - 3)) << size;
        EXPECT_EQ(at(numbers + 4), CellY(m, size - 1)) << size;
        EXPECT_EQ(at(numbers + 8), 3 * kCellSize);
        EXPECT_EQ(at(numbers + 12), kCellSize);
    }
}

}  // namespace
