/*
 * Drives the play screen through a test window. SetUp resets the global game state, loads fonts,
 * graphics and the form picture, builds the play screen and copies it to the window, then marks
 * the game active with a fixed dice seed. TearDown disables the five timers, clears their handlers
 * and resets the flags. UsePuzzle fills the global Puzzle from hand-written rows and redraws the
 * list, scrollbar, board and score, so the pick, drop and place helpers act on known words; each
 * helper moves the pointer and steps the virtual clock before it presses and releases.
 */
#include "play/play_fixture.h"

#include <SDL.h>

#include "base/paths.h"
#include "engine/level_build.h"
#include "engine/random.h"
#include "game_state.h"
#include "platform/window.h"
#include "play/level_setup.h"
#include "play/list_drawing.h"
#include "play/list_scrollbar.h"
#include "play/play_screen.h"
#include "play/score_display.h"
#include "play/word_moves.h"
#include "render/graphics.h"
#include "session/form_timers.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "shell/frm_start.h"

namespace play_test {
namespace {

// The window's SDL button for a game's mouse button.
int SdlButton(int button) { return button == platform::kMouseRight ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT; }

}  // namespace

// Adds the offset to the cell's top-left corner in the sheet picture; dx and dy are not checked
// against the cell size.
platform::Pixel TilePixel(int cell, int dx, int dy) {
    int x = 0;
    int y = 0;
    TileSheet.CellOrigin(cell, x, y);
    return TileSheet.Sheet().GetPixel(x + dx, y + dy);
}

void PlayScreenTest::SetUp() {
    ResetGameState();
    window = std::make_unique<testing_support::GameWindow>(&Form());
    LoadGameFonts();
    LoadGameGraphics();
    MiscBitmap.CreateFromFile(base::DataFile("images/misc/misc.bmp"));
    // Only this load is asserted: if it fails, SetUp returns here before anything is drawn into
    // the back buffer.
    ASSERT_TRUE(BackBuffer.CreateFromFile(base::DataFile("images/forms/game.bmp")));
    PlayScreenBuild();
    // Copies the 800 x 600 area from the origin, so tests that sample window pixels see the built
    // screen before their first step.
    CopyToWindow(0, 0, 800, 600);
    InGame = true;
    AppInactive = false;
    // A fixed seed gives the same dice rolls in every run.
    Game().Dice = Random(1);
    Timers().tmrScrollbar.SetHandler(tmrScrollbar_Timer);
}

ReducedMotion::ReducedMotion() { Screens().ReduceMotion = true; }
ReducedMotion::~ReducedMotion() { Screens().ReduceMotion = false; }

void PlayScreenTest::TearDown() {
    // Each timer is disabled and also given an empty handler, so no timer armed in one test can
    // later run a handler that captured that test's locals.
    for (platform::Timer* timer : {&Timers().tmrWait, &Timers().tmrTime, &Timers().tmrScrollbar,
                                   &Timers().tmrBonus_Words, &Timers().tmrGame_Hints}) {
        timer->SetEnabled(false);
        timer->SetHandler({});
    }
    InGame = false;
    AppInactive = true;
    LevelCompletedPending = false;
    window.reset();
}

// rows must not be empty: rows[0] sets the column count, and every row is read up to that width.
void PlayScreenTest::UsePuzzle(const std::vector<std::string>& rows) {
    Puzzle.GridRows = static_cast<int32_t>(rows.size());
    Puzzle.GridColumns = static_cast<int32_t>(rows[0].size());
    // True for an in-grid cell that is not '#'. Off-grid coordinates count as blocked, which ends
    // runs at the edges and makes the start checks below work at column or row 0.
    auto letter = [&](int c, int r) {
        return c >= 0 && r >= 0 && c < Puzzle.GridColumns && r < Puzzle.GridRows &&
               rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != '#';
    };
    // Collects letters from (c, r), stepping by (dc, dr) until a blocked or off-grid cell. Runs
    // shorter than two letters are dropped. Words are stored from index 1, because WordCount is
    // incremented before it is used.
    auto add = [&](int c, int r, int dc, int dr) {
        std::string text;
        for (int cc = c, rr = r; letter(cc, rr); cc += dc, rr += dr)
            text += rows[static_cast<std::size_t>(rr)][static_cast<std::size_t>(cc)];
        if (text.size() < 2) return;
        Puzzle.Words[static_cast<std::size_t>(++Puzzle.WordCount)].Text = text;
    };
    for (int r = 0; r < Puzzle.GridRows; ++r)
        for (int c = 0; c < Puzzle.GridColumns; ++c) {
            const bool open = letter(c, r);
            // Open cells keep their solution letter while the board starts at 0. Blocked cells are
            // kCellBlocked in both grids.
            Puzzle.Solution(c, r) =
                open ? rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] : kCellBlocked;
            Puzzle.Board.Letters(c, r) = open ? 0 : kCellBlocked;
            if (open) ++Puzzle.LetterCells;
        }
    // A run starts where the cell before it is blocked or off-grid. Across words are gathered row
    // by row, then down words column by column. For the row "cat#s" this gives "cat" from (0,0),
    // while the lone 's' is skipped as an across word.
    for (int r = 0; r < Puzzle.GridRows; ++r)
        for (int c = 0; c < Puzzle.GridColumns; ++c)
            if (letter(c, r) && !letter(c - 1, r)) add(c, r, 1, 0);
    for (int c = 0; c < Puzzle.GridColumns; ++c)
        for (int r = 0; r < Puzzle.GridRows; ++r)
            if (letter(c, r) && !letter(c, r - 1)) add(c, r, 0, 1);
    // After sorting, word indices follow the sorted order rather than the order of collection, so
    // tests look words up with Find.
    SortWordList(Puzzle);
    Puzzle.WordsLeft = Puzzle.WordCount;
    // The list is scrolled back to its first row before it is reinitialised and drawn.
    ListScroll.Bar.Value = 1;
    Scrollbar_Reinit();
    Draw_List();
    Draw_Scrollbar();
    DrawEmptyBoard();
    RedrawBoard();
    Draw_Score();
}

// Searches indices 1 to WordCount. An absent word records a test failure and returns 0, and W and
// V then use that 0 as an index.
int PlayScreenTest::Find(const std::string& text) const {
    for (int i = 1; i <= Puzzle.WordCount; ++i)
        if (Puzzle.Words[static_cast<std::size_t>(i)].Text == text) return i;
    ADD_FAILURE() << "no word " << text;
    return 0;
}

void PlayScreenTest::PickFromList(const std::string& text, int button) {
    const WordView& word = V(text);
    // Five pixels in from the row's top-left corner lands inside the word's list row.
    const int x = word.X + 5;
    const int y = word.Y + 5;
    window->Move(x, y);
    // The step after the move lets the hover be handled before the press arrives.
    Step();
    window->Press(x, y, SdlButton(button));
    window->Release(x, y, SdlButton(button));
    Step();
}

void PlayScreenTest::PickFromBoard(const std::string& text, int button) {
    // By the second letter, away from a crossing at the first.
    const WordView& word = V(text);
    const bool down = IsSet(W(text).Vertical);
    const int x = word.X + (down ? 5 : 28);
    const int y = word.Y + (down ? 28 : 5);
    window->Move(x, y);
    Step();
    window->Press(x, y, SdlButton(button));
    window->Release(x, y, SdlButton(button));
    Step();
}

void PlayScreenTest::DropAt(int x, int y) {
    // The carried word's grab offset is added, so the word's top-left corner lands at (x, y)
    // rather than the pointer. For example, a word grabbed 30 pixels from its left edge and
    // dropped at x = 100 puts the pointer at 130.
    const WordView& word = View(CarriedWord());
    const int px = x + word.GrabX;
    const int py = y + word.GrabY;
    window->Move(px, py);
    Step();
    window->Press(px, py);
    window->Release(px, py);
    // Advances 300 ms after the release instead of the default 30, giving timed work started by
    // the drop clock time to run.
    Step(300);
}

void PlayScreenTest::Place(const std::string& text, int column, int row, bool down) {
    PickFromList(text, down ? platform::kMouseRight : platform::kMouseLeft);
    DropInCell(column, row);
}

}  // namespace play_test
