// Word moves by keys through the real window: a level solved by keys scores as the pointer's same moves,
// a key drop that does not fit, Escape while carrying, and the list focus following the list.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/word_move_rules.h"
#include "play/list_drawing.h"
#include "play/list_scrollbar.h"
#include "play/play_fixture.h"
#include "play/word_moves.h"
#include "session/form_timers.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "shell/frm_start.h"
#include "shell/keyboard_focus.h"
#include "shell/shell_state.h"
#include "window_kit/window_slots.h"

namespace play_test {
namespace {

// Down: car, tow, sun; across: cat, row. The list reads car, cat, row, sun, tow.
const std::vector<std::string> kSmall = {"cat#s", "a#o#u", "row#n"};

class KeyboardPlay : public PlayScreenTest {
  protected:
    void Key(int sdlKey, int modifiers = 0) {
        window->Key(sdlKey, modifiers);
        Step(300);
    }
    // Tab until the focus is on the part, then Down until it is on the word.
    void FocusWord(FocusPart part, const std::string& text) {
        if (!KeyboardFocusShown()) Key(SDLK_TAB);
        for (int guard = 0; guard < 10 && KeyboardFocusCurrent().part != part; ++guard) Key(SDLK_TAB);
        for (int guard = 0; guard < 20 && KeyboardFocusCurrent().index != Find(text); ++guard) Key(SDLK_DOWN);
        ASSERT_EQ(KeyboardFocusCurrent().part, part);
        ASSERT_EQ(KeyboardFocusCurrent().index, Find(text));
        ASSERT_TRUE(IsSet(V(text).Hovered)) << "the focused word is drawn highlighted";
    }
    // The carried word steps to the cell by the arrow keys.
    void CarryTo(int column, int row) {
        const WordView& word = View(CarriedWord());
        for (int guard = 0; guard < 20 && word.X != CellX(column); ++guard)
            Key(word.X < CellX(column) ? SDLK_RIGHT : SDLK_LEFT);
        for (int guard = 0; guard < 20 && word.Y != CellY(row); ++guard)
            Key(word.Y < CellY(row) ? SDLK_DOWN : SDLK_UP);
        ASSERT_EQ(word.X, CellX(column));
        ASSERT_EQ(word.Y, CellY(row));
    }
    void KeyPlace(const std::string& text, int column, int row, bool down = false) {
        FocusWord(FocusPart::ListWord, text);
        Key(SDLK_RETURN, down ? KMOD_LSHIFT : 0);
        ASSERT_EQ(CarriedWord(), Find(text));
        CarryTo(column, row);
        Key(SDLK_RETURN);
    }
    void Restart() {
        // A solved level hands over to the screen flow, which (once a start-up has bound its timer) freezes
        // the window and opens the summary: none of that belongs between the two runs.
        Timers().tmrWait.SetEnabled(false);
        Windows().Reset();
        FormEnabled = true;
        Puzzle = PuzzleModel{};
        PlayClicks = 0;
        LevelCompletedPending = false;
        Shell().Focus = {};
        UsePuzzle(kSmall);
    }
};

struct Outcome {
    int32_t score;
    int32_t levelScore;
    bool solved;
    std::array<int32_t, kGridStride * kGridStride> letters;
    int32_t clicks;  // what the hall of fame's offer counts
};

Outcome Now() {
    return {Puzzle.Score, Puzzle.LevelScore, Puzzle.WordsLeft == 0, Puzzle.Board.Letters.Cells, PlayClicks};
}

// The same moves, one run by keys and one by the pointer: a wrong slot, a board word moved (charged), then
// the rest, the level solved.
TEST_F(KeyboardPlay, ALevelSolvedByKeysScoresAsThePointer) {
    Restart();
    KeyPlace("tow", 4, 0, true);
    FocusWord(FocusPart::BoardWord, "tow");
    Key(SDLK_RETURN);
    ASSERT_EQ(CarriedWord(), Find("tow"));
    EXPECT_TRUE(IsSet(W("tow").Vertical)) << "Enter keeps a board word as it lay";
    CarryTo(2, 0);
    Key(SDLK_RETURN);
    KeyPlace("car", 0, 0, true);
    KeyPlace("cat", 0, 0);
    KeyPlace("row", 0, 2);
    KeyPlace("sun", 4, 0, true);
    const Outcome keys = Now();
    EXPECT_TRUE(keys.solved);

    Restart();
    Place("tow", 4, 0, true);
    PickFromBoard("tow");
    DropInCell(2, 0);
    Place("car", 0, 0, true);
    Place("cat", 0, 0);
    Place("row", 0, 2);
    Place("sun", 4, 0, true);
    const Outcome pointer = Now();

    EXPECT_EQ(keys.score, pointer.score);
    EXPECT_EQ(keys.levelScore, pointer.levelScore);
    EXPECT_EQ(keys.solved, pointer.solved);
    EXPECT_EQ(keys.letters, pointer.letters);
    EXPECT_EQ(keys.clicks, pointer.clicks) << "a word moved by keys counts the clicks the pointer makes";
    EXPECT_EQ(pointer.score, 5 * 10 - 10) << "five placements, one board word moved";
}

TEST_F(KeyboardPlay, AKeyDropThatDoesNotFitKeepsTheWordAndEscapeSendsItBack) {
    Restart();
    KeyPlace("cat", 0, 0);
    const int32_t score = Puzzle.Score;

    FocusWord(FocusPart::ListWord, "row");
    Key(SDLK_RETURN);
    EXPECT_EQ(V("row").X, CellX(0)) << "it enters the grid where it first fits";
    EXPECT_EQ(V("row").Y, CellY(2));
    CarryTo(0, 0);
    Key(SDLK_RETURN);
    EXPECT_EQ(CarriedWord(), Find("row")) << "r over c: still carried";
    EXPECT_EQ(Puzzle.Score, score);
    Key(SDLK_RIGHT, 0);
    Key(SDLK_RIGHT, 0);
    Key(SDLK_RIGHT, 0);
    EXPECT_EQ(V("row").X, CellX(2)) << "the whole word stays on the grid";

    Key(SDLK_ESCAPE);
    EXPECT_EQ(CarriedWord(), 0);
    EXPECT_TRUE(IsSet(W("row").InList));
    EXPECT_FALSE(IsSet(Puzzle.Dragging));
    EXPECT_EQ(Puzzle.Score, score) << "a list word goes back for nothing";
    EXPECT_EQ(KeyboardFocusCurrent().part, FocusPart::ListWord) << "the focus is back on the list";

    // A board word sent back returns to the list at the price of a flight back.
    FocusWord(FocusPart::BoardWord, "cat");
    Key(SDLK_RETURN);
    Key(SDLK_ESCAPE);
    EXPECT_TRUE(IsSet(W("cat").InList));
    EXPECT_EQ(Puzzle.WordsLeft, Puzzle.WordCount);
    EXPECT_EQ(Puzzle.Score, std::max(0, score - kReturnCharge));
    EXPECT_EQ(Puzzle.Board.Letters(0, 0), 0);
}

TEST_F(KeyboardPlay, SpaceTurnsAKeyCarriedWordAboutItsFirstLetter) {
    Restart();
    FocusWord(FocusPart::ListWord, "sun");
    Key(SDLK_RETURN);
    CarryTo(2, 2);
    Key(SDLK_SPACE);
    EXPECT_TRUE(IsSet(W("sun").Vertical));
    EXPECT_EQ(V("sun").X, CellX(2));
    EXPECT_EQ(V("sun").Y, CellY(0)) << "down from row 2 would leave the grid: it moves up onto it";
    Key(SDLK_SPACE);
    EXPECT_FALSE(IsSet(W("sun").Vertical));
}

// The list focus scrolls the list as its arrows would and never reaches a word out of view.
TEST_F(KeyboardPlay, TheListFocusKeepsItsWordInView) {
    // Sixteen two-letter words on every other row, nothing down.
    std::vector<std::string> rows;
    for (int r = 0; r < 15; ++r) rows.push_back(r % 2 == 0 ? "ab#cd" : "#####");
    UsePuzzle(rows);
    ASSERT_TRUE(IsSet(ListScroll.Bar.InUse));
    Key(SDLK_DOWN);
    EXPECT_EQ(KeyboardFocusCurrent().index, 1) << "the first key shows the focus where it is";
    EXPECT_EQ(ListScroll.Bar.Value, 1);
    for (int k = 0; k < 15; ++k) {
        Key(SDLK_DOWN);
        const int last = KeyboardFocusCurrent().index;
        EXPECT_EQ(last, k + 2);
        EXPECT_TRUE(IsSet(View(last).Shown)) << k;
    }
    EXPECT_GT(ListScroll.Bar.Value, 1) << "the list scrolled down";
    Key(SDLK_DOWN);
    EXPECT_EQ(KeyboardFocusCurrent().index, 1) << "past the end it wraps to the top";
    EXPECT_EQ(ListScroll.Bar.Value, 1);
}

}  // namespace
}  // namespace play_test
