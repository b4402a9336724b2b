// Word moves through the real event path: picking, carrying, turning, the slot search, fit rules, holds,
// scores, bonus tries and the hand-over of a solved level.
#include "play/word_moves.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/fit_rules.h"
#include "engine/level_build.h"
#include "engine/word_move_rules.h"
#include "play/level_setup.h"
#include "play/list_drawing.h"
#include "play/play_fixture.h"
#include "play/word_slots.h"
#include "render/graphics.h"
#include "render/tile_cells.h"
#include "session/form_timers.h"
#include "session/game_session.h"
#include "session/screen_state.h"

namespace play_test {
namespace {

// Down: car, tow, sun (the last ends at the bottom edge); across: cat, row.
const std::vector<std::string> kSmall = {"cat#s", "a#o#u", "row#n"};

// The cell shows the tile: sampled along its diagonal.
bool CellShows(testing_support::GameWindow& window, int column, int row, int cell) {
    for (int d = 3; d < 20; d += 4)
        if (window.ScreenPixel(CellX(column) + d, CellY(row) + d) != TilePixel(cell, d, d)) return false;
    return true;
}

TEST(SortWordList, LongestFirstThenCharacterOrder) {
    Puzzle = PuzzleModel{};
    for (const char* w : {"tea", "apple", "zoo", "ant"})
        Puzzle.Words[static_cast<std::size_t>(++Puzzle.WordCount)].Text = w;
    SortWordList(Puzzle);
    EXPECT_EQ(Puzzle.Words[1].Text, "apple");
    EXPECT_EQ(Puzzle.Words[2].Text, "ant");
    EXPECT_EQ(Puzzle.Words[3].Text, "tea");
    EXPECT_EQ(Puzzle.Words[4].Text, "zoo");
    EXPECT_EQ(Puzzle.Words[4].InList, kTrue);
}

// The decision needs no pixels and changes nothing: the slot near the corner, a refused bonus try, no fit
// over the grid, and nowhere near it.
TEST_F(PlayScreenTest, DecidingADropLeavesTheModelAlone) {
    UsePuzzle(kSmall);
    Puzzle.Board.BonusMarks(0, 2) = Puzzle.Board.BonusMarks(1, 2) = Puzzle.Board.BonusMarks(2, 2) = 1;
    struct Case {
        const char* text;
        int x, y;
        DropOutcome outcome;
        int column, row;
        bool bonusSlot;
    } cases[] = {
        {"cat", CellX(0) + 19, CellY(0) - 19, DropOutcome::Placed, 0, 0, false},
        {"cat", CellX(0) + 20, CellY(0), DropOutcome::NoFit, 0, 0, false},  // nearer the next column
        {"row", CellX(0), CellY(2), DropOutcome::Placed, 0, 2, true},
        {"rat", CellX(0), CellY(2), DropOutcome::BonusRefused, 0, 2, true},
        {"cat", 0, 0, DropOutcome::OffGrid, 0, 0, false},
    };
    const PuzzleModel before = Puzzle;
    for (const Case& c : cases) {
        WordEntry word;
        word.Text = c.text;
        const DropDecision d = DecideDrop(Puzzle, word, CellsNear(Puzzle, c.x, c.y));
        EXPECT_EQ(d.outcome, c.outcome) << c.text << " at " << c.x << "," << c.y;
        if (d.outcome == DropOutcome::OffGrid || d.outcome == DropOutcome::NoFit) continue;
        EXPECT_EQ(d.column, c.column) << c.text;
        EXPECT_EQ(d.row, c.row) << c.text;
        EXPECT_EQ(d.bonusSlot, c.bonusSlot) << c.text;
    }
    EXPECT_EQ(Puzzle.Board.Letters.Cells, before.Board.Letters.Cells);
    EXPECT_EQ(Puzzle.Board.BonusMarks.Cells, before.Board.BonusMarks.Cells);
    EXPECT_EQ(Puzzle.BonusWords, before.BonusWords);
    EXPECT_EQ(Puzzle.Score, before.Score);
}

TEST_F(PlayScreenTest, FitRulesAtEdgesAndCrossings) {
    UsePuzzle(kSmall);
    struct Case {
        const char* text;
        bool down;
        int column, row;
        bool fits;
    } cases[] = {
        {"cat", false, 0, 0, true},
        {"cat", false, 1, 0, false},  // open cell before the slot
        {"cats", false, 0, 0, false},
        {"ca", false, 0, 0, false},  // runs into a block / ends on a letter cell
        {"sun", true, 4, 0, true},   // ends at the grid's edge: no block needed
        {"suns", true, 4, 0, false},
        {"un", true, 4, 1, false},  // past the edge / open cell above
        {"row", false, 0, 2, true},
        {"tow", true, 2, 0, true},
    };
    for (const Case& c : cases) {
        WordEntry word;
        word.Text = c.text;
        word.Vertical = ToFlag(c.down);
        EXPECT_EQ(WordFitsAt(Puzzle, word, c.column, c.row), c.fits)
            << c.text << " at " << c.column << "," << c.row;
    }
    Place("cat", 0, 0);
    WordEntry row;
    row.Text = "row";
    row.Vertical = kTrue;
    EXPECT_FALSE(WordFitsAt(Puzzle, row, 0, 0));  // 'r' over the placed 'c'
    row.Text = "car";
    EXPECT_TRUE(WordFitsAt(Puzzle, row, 0, 0));
}

TEST_F(PlayScreenTest, PickCarryAndDropIntoTheGrid) {
    UsePuzzle(kSmall);
    ASSERT_EQ(Puzzle.WordCount, 5);
    const int listY = V("cat").Y;
    PickFromList("cat");
    EXPECT_EQ(Puzzle.Dragging, kTrue);
    EXPECT_EQ(WordMoves.DropArmed, kTrue);  // the pick's own release armed the drop
    EXPECT_EQ(V("cat").Width, 69);
    EXPECT_EQ(V("car").Y, kListY);  // 'car' sorts first and keeps its row
    EXPECT_EQ(W("cat").InList, kTrue);
    (void)listY;
    DropInCell(0, 0);
    EXPECT_EQ(Puzzle.Dragging, kFalse);
    EXPECT_EQ(W("cat").InList, kFalse);
    EXPECT_EQ(V("cat").X, CellX(0));
    EXPECT_EQ(Puzzle.WordsLeft, 4);
    EXPECT_EQ(Puzzle.Score, 10);
    EXPECT_EQ(Puzzle.Board.Letters(1, 0), 'a');
    // The placed word shows its highlighted tiles until the pointer leaves it.
    EXPECT_TRUE(CellShows(*window, 1, 0, HighlightedLetterTile('a')));
    window->Move(700, 500);
    Step();
    EXPECT_TRUE(CellShows(*window, 1, 0, LetterTile('a')));
    EXPECT_TRUE(CellShows(*window, 1, 2, kTileEmpty));
}

TEST_F(PlayScreenTest, SnapToleranceIsStrictAndColumnsComeFirst) {
    UsePuzzle(kSmall);
    PickFromList("cat");
    DropAt(CellX(0) + 20, CellY(0));  // 20 off column 0; column 1 has no slot
    EXPECT_EQ(Puzzle.Dragging, kTrue);
    EXPECT_EQ(W("cat").InList, kTrue);
    DropAt(CellX(0) + 19, CellY(0) - 19);
    EXPECT_EQ(Puzzle.Dragging, kFalse);
    EXPECT_EQ(V("cat").X, CellX(0));

    // (0,1) and (1,0) both fit "ab"; the column-first search takes (0,1).
    Puzzle = PuzzleModel{};
    UsePuzzle({"#ab", "cd#"});
    PickFromList("ab");
    DropAt(CellX(0) + 12, CellY(0) + 12);
    EXPECT_EQ(Puzzle.Board.Letters(0, 1), 'a');
    EXPECT_EQ(Puzzle.Board.Letters(1, 0), 0);
}

TEST_F(PlayScreenTest, HoldsKeepSharedAndHelpLetters) {
    UsePuzzle(kSmall);
    Puzzle.Board.Letters(2, 2) = 'w';  // a help letter
    Puzzle.Board.Holds(2, 2) = 1;
    Place("cat", 0, 0);
    Place("car", 0, 0, true);
    Place("row", 0, 2);
    EXPECT_EQ(Puzzle.Board.Holds(0, 0), 2);
    EXPECT_EQ(Puzzle.Board.Holds(2, 2), 2);
    PickFromBoard("cat");
    EXPECT_EQ(Puzzle.Board.Holds(0, 0), 1);
    EXPECT_EQ(Puzzle.Board.Letters(0, 0), 'c');  // car still holds it
    EXPECT_EQ(Puzzle.Board.Letters(1, 0), 0);
    DropAt(600, 500);  // outside: back to the list
    EXPECT_EQ(W("cat").InList, kTrue);
    window->Move(700, 560);
    Step();
    PickFromBoard("row");
    DropAt(600, 500);
    EXPECT_EQ(Puzzle.Board.Letters(2, 2), 'w');
    EXPECT_EQ(Puzzle.Board.Holds(2, 2), 1);
    EXPECT_EQ(Puzzle.Board.Letters(1, 2), 0);
    EXPECT_TRUE(CellShows(*window, 2, 2, LetterTile('w')));
}

TEST_F(PlayScreenTest, EveryMoveScores) {
    UsePuzzle(kSmall);
    Place("cat", 0, 0);
    EXPECT_EQ(Puzzle.Score, 10);
    window->Move(700, 560);
    Step();
    PickFromBoard("cat");
    DropInCell(0, 0);  // back where it was: free
    EXPECT_EQ(Puzzle.Score, 10);
    window->Move(700, 560);
    Step();
    PickFromBoard("cat");
    DropInCell(0, 2);  // another slot: 10
    EXPECT_EQ(Puzzle.Score, 0);
    EXPECT_EQ(Puzzle.LevelScore, 0);
    Puzzle.Score = 7;  // points from earlier levels
    window->Move(700, 560);
    Step();
    PickFromBoard("cat");
    DropAt(600, 500);  // back to the list costs 20, but only 7 are there
    EXPECT_EQ(Puzzle.Score, 0);
    EXPECT_EQ(Puzzle.LevelScore, -7);
    EXPECT_EQ(W("cat").InList, kTrue);
    EXPECT_EQ(Puzzle.WordsLeft, 5);
}

TEST_F(PlayScreenTest, BonusTries) {
    UsePuzzle(kSmall);
    for (int r = 0; r < 3; ++r) Puzzle.Board.BonusMarks(4, r) = 1;
    Puzzle.BonusWords = 2;
    Place("car", 4, 0, true);  // wrong word: the try is spent and the word flies home
    EXPECT_EQ(W("car").InList, kTrue);
    EXPECT_EQ(Puzzle.Dragging, kFalse);
    EXPECT_EQ(Puzzle.BonusWords, 1);
    EXPECT_EQ(Puzzle.Board.BonusMarks(4, 1), 0);
    EXPECT_EQ(Puzzle.Score, 0);
    EXPECT_TRUE(CellShows(*window, 4, 1, kTileEmpty));  // the glow is gone for good
    Place("sun", 4, 0, true);                           // the slot is no bonus any more: an ordinary +10
    EXPECT_EQ(Puzzle.Score, 10);

    for (int c = 0; c < 3; ++c) Puzzle.Board.BonusMarks(c, 2) = 1;
    Place("row", 0, 2);
    EXPECT_EQ(Puzzle.Score, 110);
    EXPECT_EQ(Puzzle.BonusWords, 0);
}

TEST_F(PlayScreenTest, TurningKeepsTheGrabbedLetterUnderThePointer) {
    UsePuzzle(kSmall);
    PickFromList("cat");
    const WordView& cat = V("cat");
    window->Move(300, 300);
    Step();
    ASSERT_EQ(W("cat").Vertical, kFalse);
    EXPECT_EQ((300 - cat.X) / 23, 1);  // the middle letter is under the pointer
    window->Key(SDLK_SPACE);
    Step();
    EXPECT_EQ(W("cat").Vertical, kTrue);
    EXPECT_EQ(cat.Height, 69);
    EXPECT_EQ((300 - cat.Y) / 23, 1);
    EXPECT_GE(300 - cat.X, 0);
    EXPECT_LT(300 - cat.X, 23);
    window->Move(310, 290);
    Step();
    window->Press(310, 290, 3);  // the right button turns it back
    window->Release(310, 290, 3);
    Step();
    EXPECT_EQ(W("cat").Vertical, kFalse);
    EXPECT_EQ((310 - cat.X) / 23, 1);
    EXPECT_EQ((290 - cat.Y) / 23, 0);
}

TEST_F(PlayScreenTest, SolvingTheLevelHandsOverExactlyOnce) {
    UsePuzzle(kSmall);
    int handovers = 0;
    // Stands in for the screen flow, which freezes the play screen before it opens the summary.
    Timers().tmrWait.SetHandler([&] {
        if (LevelCompletedPending) ++handovers;
        Timers().tmrWait.SetEnabled(false);
    });
    Place("cat", 0, 0);
    Place("row", 0, 2);
    Place("car", 0, 0, true);
    Place("tow", 2, 0, true);
    EXPECT_FALSE(LevelCompletedPending);
    Place("sun", 4, 0, true);
    EXPECT_TRUE(LevelCompletedPending);
    EXPECT_EQ(Puzzle.WordsLeft, 0);
    EXPECT_EQ(Puzzle.Score, 50);
    EXPECT_TRUE(CellShows(*window, 4, 2, LetterTile('n')));  // the last word is drawn plain
    // A press on a placed word while the hand-over is pending takes nothing off the board.
    PickFromBoard("sun");
    EXPECT_EQ(Puzzle.Dragging, kFalse);
    window->Advance(1000);
    EXPECT_EQ(handovers, 1);
    EXPECT_EQ(Puzzle.Board.Holds(4, 1), 1);
}

}  // namespace
}  // namespace play_test
