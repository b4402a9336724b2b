#pragma once
// The play screen in-process: the real window on SDL's dummy driver and the virtual clock, the pictures
// from the build's content folder, the main window's real input dispatch, and a
// hand-made crossword so that every slot is known.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/key_codes.h"
#include "play/board_geometry.h"
#include "play/play_state.h"
#include "session/game_session.h"
#include "support/game_window.h"

namespace play_test {

// A pixel of a board tile sheet cell, dx, dy from its corner.
platform::Pixel TilePixel(int cell, int dx, int dy);

// Reduce Motion on for the guard's life: tests that follow, in any order, see it off.
struct ReducedMotion {
    ReducedMotion();
    ~ReducedMotion();
    ReducedMotion(const ReducedMotion&) = delete;
    ReducedMotion& operator=(const ReducedMotion&) = delete;
};

class PlayScreenTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Rows of the solution: letters, '#' blocked. Every run of two or more letters becomes a word.
    void UsePuzzle(const std::vector<std::string>& rows);
    int Find(const std::string& text) const;
    WordEntry& W(const std::string& text) { return Puzzle.Words[static_cast<std::size_t>(Find(text))]; }
    // How the screen shows the word.
    WordView& V(const std::string& text) { return View(Find(text)); }

    // Pointer over the word's list row (highlights it), then a left click picks it up.
    void PickFromList(const std::string& text, int button = platform::kMouseLeft);
    // Pointer over a placed word, then a press and release of the button.
    void PickFromBoard(const std::string& text, int button = platform::kMouseLeft);
    // Moves the carried word so that its top-left corner is at (x, y), then a left click.
    void DropAt(int x, int y);
    void DropInCell(int column, int row) { DropAt(CellX(column), CellY(row)); }
    // A list word straight into the slot at (column, row); a down word is picked with the right button.
    void Place(const std::string& text, int column, int row, bool down = false);
    void Step(double ms = 30) { window->Advance(ms); }

    std::unique_ptr<testing_support::GameWindow> window;
};

}  // namespace play_test
