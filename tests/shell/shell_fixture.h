#pragma once
// Runs the real start-up in-process: the main window on SDL's dummy drivers, the virtual clock, settings
// and saved files in a temporary folder, and messages collected instead of shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "shell/windows/window_table.h"
#include "support/game_window.h"

namespace testing_support {

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Form_Initialize and Form_Load; returns the virtual milliseconds they took.
    double StartGame();
    // A full click (press, release) at a point, then ms of time.
    void ClickAt(int x, int y, double ms = 200);
    // A click on the centre of a button of the topmost window (kind of ButtonSheet, or of the wide
    // sheet), then ms of time.
    void ClickWindowButton(int kind, double ms = 1000, bool wide = false);
    // Whether the open window of slot 0 shows the text at (x, y) of its image in font 0: drawing it again
    // there changes no pixel of its line (a different text of the same width would).
    bool WindowShowsText(const std::string& text, int x, int y) const;
    // From the menu: a new classic (or timed) game, through its introduction window when it shows, until
    // the first level is on the board.
    void StartNewGame(int modeButton = 0);

    TempDir home_;
    std::unique_ptr<GameWindow> window_;
    std::vector<std::string> messages_;
    std::vector<platform::MessageIcon> messageIcons_;  // one for each message
};

}  // namespace testing_support
