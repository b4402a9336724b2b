/*
 * Points the XDG config and data folders into the temporary home, clears game state, and collects
 * message boxes into messages_ and messageIcons_ before it builds the GameWindow over the form.
 * TearDown clears all of these again. Tests call StartGame first. After that, ClickAt,
 * ClickWindowButton and StartNewGame drive the window through pointer events and virtual time.
 * WindowShowsText checks the slot 0 window image by drawing the text onto a copy and comparing the
 * two.
 */
#include "shell/shell_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/paths.h"
#include "game_state.h"
#include "platform/message_box.h"
#include "render/fonts.h"
#include "session/timing.h"
#include "shell/frm_start.h"
#include "shell/screen_buttons.h"
#include "shell/startup.h"
#include "window_kit/button_kinds.h"
#include "window_kit/window_slots.h"

namespace testing_support {

void ShellTest::SetUp() {
    // These are set before any game code runs, so settings and saves land under the temporary
    // home. The third argument, 1, replaces any value taken from the environment.
    setenv("XDG_CONFIG_HOME", (home_.Path() / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home_.Path() / "data").c_str(), 1);
    ResetGameState();
    // The title is dropped. The icon and the text are pushed together, so both vectors keep one
    // entry for each message.
    platform::SetMessageBoxSink(
        [this](platform::MessageIcon icon, const std::string&, const std::string& text) {
            messages_.push_back(text);
            messageIcons_.push_back(icon);
        });
    window_ = std::make_unique<GameWindow>(&Form());
}

void ShellTest::TearDown() {
    ResetGameState();
    window_.reset();
    platform::SetMessageBoxSink({});
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
}

double ShellTest::StartGame() {
    // The result is the span of the virtual clock across both calls, so tests can compare it with
    // the mandated pauses.
    const double start = NowMs();
    Form_Initialize();
    Form_Load();
    return NowMs() - start;
}

void ShellTest::ClickAt(int x, int y, double ms) {
    window_->Move(x, y);
    window_->Click(x, y);
    window_->Advance(ms);
}

void ShellTest::ClickWindowButton(int kind, double ms, bool wide) {
    const int slot = TopWindowSlot();
    // A negative slot means no window is open. ASSERT returns from this void helper, failing the
    // test without a click.
    ASSERT_GE(slot, 0) << "no window is open";
    const ButtonEntry& b = wide ? Buttons2[static_cast<std::size_t>(slot)][static_cast<std::size_t>(kind)]
                                : Buttons[static_cast<std::size_t>(slot)][static_cast<std::size_t>(kind)];
    ASSERT_TRUE(IsSet(b.InUse)) << "button kind " << kind << " is not in the window";
    // Integer halves: a button at X 100 with Width 41 is clicked at 120.
    ClickAt(b.X + b.Width / 2, b.Y + b.Height / 2, ms);
}

bool ShellTest::WindowShowsText(const std::string& text, int x, int y) const {
    const platform::Canvas& shown = WindowBitmaps[0].hDC();
    platform::Canvas copy;
    copy.Create(shown.Width(), shown.Height());
    // The text is drawn onto a copy, so the window image itself stays as it is. Any pixel that
    // then differs on the text's rows means something else was shown there.
    copy.Blit(0, 0, shown.Width(), shown.Height(), shown, 0, 0);
    DrawText(text, x, y, copy, 0);
    // Only rows from y down to one font cell below are compared, clipped at the image's bottom,
    // across the full width.
    for (int row = y; row < y + Fonts[0].CellHeight() && row < shown.Height(); ++row)
        for (int column = 0; column < shown.Width(); ++column)
            if (copy.GetPixel(column, row) != shown.GetPixel(column, row)) return false;
    return true;
}

void ShellTest::StartNewGame(int modeButton) {
    const ButtonEntry& mode = ModeButtons[static_cast<std::size_t>(modeButton)];
    ClickAt(mode.X + mode.Width / 2, mode.Y + mode.Height / 2, 15000);
    // The introduction window only shows sometimes. When it does, its Start button is clicked and
    // another 15 s let the level appear.
    if (WindowOpen(0) && CurrentWindow() == WindowKey::StartNewGame) ClickWindowButton(kButtonStart, 15000);
}

}  // namespace testing_support
