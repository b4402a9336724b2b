// Bonus words after the level starts: the glow animation, the periods that run them out one after another,
// the shared cells, the carried word on top, and what a run-out slot pays.
#include "play/bonus_words.h"

#include <gtest/gtest.h>

#include "play/play_fixture.h"
#include "play/word_moves.h"
#include "render/graphics.h"
#include "render/tile_cells.h"
#include "session/form_timers.h"
#include "session/game_session.h"
#include "session/screen_state.h"

namespace play_test {
namespace {

// Down: car, tow, sun; across: cat, row.
const std::vector<std::string> kSmall = {"cat#s", "a#o#u", "row#n"};

class BonusWordPlay : public PlayScreenTest {
  protected:
    void SetUp() override {
        PlayScreenTest::SetUp();
        UsePuzzle(kSmall);
        BonusAnimation = BonusAnimationState{};
        Timers().tmrBonus_Words.SetHandler(tmrBonus_Words_Timer);
    }
    // Marks the slot as a running bonus word, as the level set-up does.
    void MarkSlot(int column, int row, int length, bool down) {
        for (int k = 0; k < length; ++k)
            Puzzle.Board.BonusMarks(down ? column : column + k, down ? row + k : row) += 1;
        Puzzle.BonusWords += 1;
    }
    void Start(int level) {
        Puzzle.Level = level;
        Puzzle.BonusState[0] = Puzzle.BonusWords;
        Puzzle.BonusState[1] = 100000;
        Puzzle.BonusElapsed = 0;
        Timers().tmrBonus_Words.SetEnabled(true);
    }
    // Both window images show the tile, sampled along the cell's diagonal.
    bool Shows(int column, int row, int tile) const {
        for (int d = 2; d < 21; d += 3) {
            const platform::Pixel want = TilePixel(tile, d, d);
            if (window->ScreenPixel(CellX(column) + d, CellY(row) + d) != want ||
                window->PersistentPixel(CellX(column) + d, CellY(row) + d) != want)
                return false;
        }
        return true;
    }
};

TEST_F(BonusWordPlay, GlowRunsUpAndDownTheSixFrames) {
    MarkSlot(4, 0, 3, true);  // sun
    Start(1);
    const int frames[] = {1, 2, 3, 4, 5, 4, 3, 2, 1, 0, 1, 2};
    for (int frame : frames) {
        Step(200);
        ASSERT_EQ(Puzzle.BonusFrame, frame);
        for (int r = 0; r < 3; ++r)
            EXPECT_TRUE(Shows(4, r, kTileBonus + frame)) << "frame " << frame << " row " << r;
        EXPECT_TRUE(Shows(2, 0, kTileEmpty)) << "cells of other words stay as they are";
    }
}

TEST_F(BonusWordPlay, WithReducedMotionTheGlowHoldsStillAndStillRunsOut) {
    const ReducedMotion reduced;
    MarkSlot(4, 0, 3, true);
    Start(10);
    for (int tick = 0; tick < 12; ++tick) {
        Step(200);
        for (int r = 0; r < 3; ++r)
            ASSERT_TRUE(Shows(4, r, kTileBonus + 5)) << "tick " << tick << " row " << r;
    }
    Step(58 * 200);  // the 70th tick ends the period as without the option
    EXPECT_EQ(Puzzle.BonusWords, 0);
    EXPECT_TRUE(Shows(4, 1, kTileEmpty));
}

TEST_F(BonusWordPlay, OneWordAtLevelTenRunsOutAfterSeventyTicks) {
    MarkSlot(4, 0, 3, true);
    Start(10);
    Step(69 * 200 + 100);
    EXPECT_EQ(Puzzle.BonusWords, 1);
    EXPECT_EQ(Puzzle.Board.BonusMarks(4, 1), 1);
    Step(200);  // the 70th tick: 14 s
    EXPECT_EQ(Puzzle.BonusWords, 0);
    EXPECT_EQ(Puzzle.BonusState[1], 100000 - 14000);
    EXPECT_EQ(Puzzle.BonusElapsed, 0);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(Puzzle.Board.BonusMarks(4, r), 0);
        EXPECT_TRUE(Shows(4, r, kTileEmpty));
    }
    EXPECT_TRUE(Timers().tmrBonus_Words.Enabled());
    Step(200);
    EXPECT_FALSE(Timers().tmrBonus_Words.Enabled());
}

TEST_F(BonusWordPlay, TwoWordsAtLevelThreeRunOutOneAfterTheOther) {
    MarkSlot(0, 2, 3, false);  // row
    MarkSlot(4, 0, 3, true);   // sun: found first, in row 0
    Start(3);
    Step(102 * 200 + 100);  // 20.4 s: the first period (20.45 s) is not over
    EXPECT_EQ(Puzzle.BonusWords, 2);
    Step(200);  // 20.6 s
    EXPECT_EQ(Puzzle.BonusWords, 1);
    EXPECT_TRUE(Shows(4, 1, kTileEmpty));
    EXPECT_EQ(Puzzle.Board.BonusMarks(1, 2), 1);
    EXPECT_TRUE(Shows(1, 2, kTileBonus + Puzzle.BonusFrame));
    Step(62 * 200);  // 12.4 s of the last period (12.6 s)
    EXPECT_EQ(Puzzle.BonusWords, 1);
    Step(200);
    EXPECT_EQ(Puzzle.BonusWords, 0);
    EXPECT_EQ(Puzzle.Board.BonusMarks(1, 2), 0);
    EXPECT_TRUE(Shows(1, 2, kTileEmpty));
    EXPECT_EQ(Puzzle.BonusState[1], 100000 - 20450 - 12600);
}

TEST_F(BonusWordPlay, SharedCellGlowsUntilBothHaveRunOutAndLettersWin) {
    MarkSlot(0, 0, 3, false);  // cat
    MarkSlot(0, 0, 3, true);   // car
    ASSERT_EQ(Puzzle.Board.BonusMarks(0, 0), 2);
    Place("tow", 2, 0, true);  // an ordinary word on a glowing cell of cat
    ASSERT_EQ(Puzzle.Score, 10);
    Start(1);
    Step(200);
    ASSERT_EQ(V("tow").Hovered, kTrue);
    EXPECT_TRUE(Shows(2, 0, HighlightedLetterTile('t'))) << "the word under the pointer keeps its highlight";
    window->Move(700, 560);
    Step(100 * 200 - 100);  // cat, found first, runs out at 20.15 s (tick 101)
    EXPECT_EQ(Puzzle.BonusWords, 2);
    Step(200);
    EXPECT_EQ(Puzzle.BonusWords, 1);
    EXPECT_EQ(Puzzle.Board.BonusMarks(0, 0), 1);
    EXPECT_EQ(Puzzle.Board.BonusMarks(1, 0), 0);
    EXPECT_TRUE(Shows(1, 0, kTileEmpty));
    EXPECT_TRUE(Shows(2, 0, LetterTile('t'))) << "the placed letter stays";
    Step(200);
    EXPECT_TRUE(Shows(0, 0, kTileBonus + Puzzle.BonusFrame)) << "car still glows in the shared cell";
    EXPECT_TRUE(Shows(0, 2, kTileBonus + Puzzle.BonusFrame));
    Step(60 * 200);  // car alone: 12.2 s
    EXPECT_EQ(Puzzle.BonusWords, 0);
    EXPECT_EQ(Puzzle.Board.BonusMarks(0, 0), 0);
    EXPECT_TRUE(Shows(0, 0, kTileEmpty));
    EXPECT_TRUE(Shows(0, 1, kTileEmpty));
}

TEST_F(BonusWordPlay, GlowGoesOnUnderTheCarriedWord) {
    MarkSlot(4, 0, 3, true);
    Start(1);
    PickFromList("row");
    const WordView& row = V("row");
    // Across the top glowing cell.
    window->Move(CellX(3) + 5 + row.GrabX, CellY(0) + row.GrabY);
    Step();
    const int wx = row.X;
    const int wy = row.Y;
    auto wordVisible = [&] {
        for (int y = 0; y < row.Height; y += 3)
            for (int x = 0; x < row.Width; x += 3)
                if (window->ScreenPixel(wx + x, wy + y) != DragBitmap.hDC().GetPixel(x, y)) return false;
        return true;
    };
    for (int tick = 0; tick < 4; ++tick) {
        Step(200);
        EXPECT_TRUE(wordVisible()) << "tick " << tick;
        EXPECT_TRUE(Shows(4, 2, kTileBonus + Puzzle.BonusFrame));
    }
    // Moved away, the word uncovers the cell at the current frame.
    window->Move(600 + row.GrabX, 80 + row.GrabY);
    Step(10);
    EXPECT_TRUE(Shows(4, 0, kTileBonus + Puzzle.BonusFrame));
    EXPECT_TRUE(Shows(3, 0, kTileBlocked)) << "no trace of the word where no cell was redrawn";
}

TEST_F(BonusWordPlay, GlowingSlotPaysAHundredARunOutSlotTen) {
    MarkSlot(0, 2, 3, false);  // row, runs out second
    MarkSlot(4, 0, 3, true);   // sun: alone after the try, it runs out 12.2 s into its period
    Start(1);
    Step(2000);
    Place("row", 0, 2);
    EXPECT_EQ(Puzzle.Score, 100);
    EXPECT_EQ(Puzzle.BonusWords, 1);
    Step(21000);
    ASSERT_EQ(Puzzle.BonusWords, 0);
    ASSERT_EQ(Puzzle.Board.BonusMarks(4, 0), 0);
    Place("sun", 4, 0, true);
    EXPECT_EQ(Puzzle.Score, 110);
}

}  // namespace
}  // namespace play_test
