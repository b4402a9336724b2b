// The keyboard focus through the real main window: its order on the menu and the play screen, the hover
// art it borrows, the pointer hiding it, Enter clicking like the pointer, the desktop keys, and keys that
// reach only an open window.
#include "shell/keyboard_focus.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/puzzle.h"
#include "render/dialog_kinds.h"
#include "render/dialog_window.h"
#include "render/screen_button_ids.h"
#include "shell/screen_buttons.h"
#include "shell/screen_state.h"
#include "shell/shell_fixture.h"

using testing_support::ShellTest;

namespace {

constexpr double kOpening = 1500;

class KeyboardFocus : public ShellTest {
  protected:
    void Key(int sdlKey, int modifiers = 0, double ms = 300) {
        window_->Key(sdlKey, modifiers);
        window_->Advance(ms);
    }
    // The stops met by pressing Tab (or Shift+Tab) count times after the focus is shown.
    std::vector<FocusStop> Walk(int count, int modifiers = 0) {
        std::vector<FocusStop> stops;
        for (int k = 0; k < count; ++k) {
            Key(SDLK_TAB, modifiers);
            stops.push_back(KeyboardFocus_Current());
        }
        return stops;
    }
    static std::vector<FocusStop> Stops(FocusPart part, const std::vector<int>& indexes) {
        std::vector<FocusStop> stops;
        for (int i : indexes) stops.push_back({part, i});
        return stops;
    }
    platform::Pixel Centre(const ButtonEntry& b) {
        return window_->ScreenPixel(b.X + b.Width / 2, b.Y + b.Height / 3);
    }
};

bool Same(const std::vector<FocusStop>& a, const std::vector<FocusStop>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (a[k].part != b[k].part || a[k].index != b[k].index) return false;
    return true;
}

TEST_F(KeyboardFocus, TheMenuOrderIsTheScreenButtonsThenTheGameModesAndWraps) {
    StartGame();
    ASSERT_TRUE(InMenu);
    Key(SDLK_TAB);
    EXPECT_TRUE(KeyboardFocus_Shown());
    std::vector<FocusStop> expected = Stops(FocusPart::ScreenButton, {1, 2, 3, 4});
    for (const FocusStop& s : Stops(FocusPart::ModeButton, {0, 1, 2})) expected.push_back(s);
    expected.push_back({FocusPart::ScreenButton, kMenuHowToPlay});
    EXPECT_TRUE(Same(Walk(8), expected)) << "how to play first, wrapping after the last mode";
    EXPECT_TRUE(Same(Walk(2, KMOD_LSHIFT), Stops(FocusPart::ModeButton, {2, 1}))) << "Shift+Tab goes back";
    Key(SDLK_LEFT);
    Key(SDLK_UP);
    EXPECT_EQ(KeyboardFocus_Current().part, FocusPart::ScreenButton);
    EXPECT_EQ(KeyboardFocus_Current().index, kMenuExit) << "the arrows walk the same ring";
}

TEST_F(KeyboardFocus, TheFocusUsesTheHoverArtAndThePointerHidesIt) {
    StartGame();
    const ButtonEntry& options = ScreenButtons[kMenuOptions];
    const platform::Pixel normal = Centre(options);
    window_->Move(options.X + 5, options.Y + 5);
    window_->Advance(100);
    const platform::Pixel hover = Centre(options);
    ASSERT_NE(hover, normal);
    window_->Move(5, 5);
    window_->Advance(100);
    ASSERT_EQ(Centre(options), normal);

    Key(SDLK_TAB);
    Key(SDLK_TAB);
    ASSERT_EQ(KeyboardFocus_Current().index, kMenuOptions);
    EXPECT_EQ(Centre(options), hover);
    EXPECT_EQ(window_->PersistentPixel(options.X + options.Width / 2, options.Y + options.Height / 3), hover);
    window_->Move(6, 6);
    window_->Advance(100);
    EXPECT_FALSE(KeyboardFocus_Shown());
    EXPECT_EQ(Centre(options), normal) << "the pointer's hover takes the focus away";
    Key(SDLK_TAB);
    EXPECT_EQ(KeyboardFocus_Current().index, kMenuOptions) << "a focus key shows it where it was";
    EXPECT_EQ(Centre(options), hover);
}

TEST_F(KeyboardFocus, KeysWithAWindowOpenReachOnlyTheWindow) {
    StartGame();
    Key(SDLK_TAB);
    Key(SDLK_TAB);
    Key(SDLK_RETURN, 0, kOpening);
    ASSERT_TRUE(AnyDialogOpen()) << "Enter clicks the focused button";
    EXPECT_EQ(CurrentDialog, "options");
    for (int key : {SDLK_TAB, SDLK_DOWN, SDLK_RIGHT, SDLK_F1, SDLK_p}) Key(key);
    EXPECT_EQ(CurrentDialog, "options");
    EXPECT_EQ(KeyboardFocus_Current().index, kMenuOptions) << "the screen's focus did not move";
    Key(SDLK_ESCAPE, 0, 800);
    EXPECT_FALSE(AnyDialogOpen()) << "Escape keeps its rule in the window";
    EXPECT_TRUE(InMenu);
}

// In a window Left, Right and Tab walk its buttons with their hover art; Space clicks the focused one.
TEST_F(KeyboardFocus, AWindowsButtonsTakeTheFocusAndSpaceClicks) {
    StartGame();
    ClickAt(144, 486, kOpening);  // options
    ASSERT_EQ(CurrentDialog, "options");
    const ButtonEntry& ok = Buttons[0][kButtonOk];
    const ButtonEntry& cancel = Buttons[0][kButtonCancel];
    Key(SDLK_RIGHT);
    int lit = 0;
    for (const ButtonEntry& b : Buttons[0]) lit += IsSet(b.Highlighted) ? 1 : 0;
    for (const ButtonEntry& b : Buttons2[0]) lit += IsSet(b.Highlighted) ? 1 : 0;
    EXPECT_EQ(lit, 1) << "the first key shows one focused button";
    for (int guard = 0; guard < 6 && !IsSet(ok.Highlighted); ++guard) Key(SDLK_TAB);
    ASSERT_TRUE(IsSet(ok.Highlighted));
    Key(SDLK_RIGHT);
    EXPECT_TRUE(IsSet(cancel.Highlighted)) << "Cancel lies right of OK";
    EXPECT_FALSE(IsSet(ok.Highlighted));
    Key(SDLK_LEFT);
    EXPECT_TRUE(IsSet(ok.Highlighted));
    Key(SDLK_RIGHT);
    Key(SDLK_SPACE, 0, 800);
    EXPECT_FALSE(AnyDialogOpen()) << "Space clicked Cancel";
    EXPECT_TRUE(InMenu);
}

TEST_F(KeyboardFocus, ThePlayScreenOrderAndItsDesktopKeys) {
    StartGame();
    Key(SDLK_F1, 0, kOpening);
    EXPECT_EQ(CurrentDialog, "how to play") << "F1 on the menu";
    Key(SDLK_ESCAPE, 0, 800);
    ASSERT_FALSE(AnyDialogOpen());
    Key(SDLK_TAB);
    Key(SDLK_TAB);
    ASSERT_EQ(KeyboardFocus_Current().index, kMenuOptions);

    StartNewGame();
    ASSERT_TRUE(InGame);
    Key(SDLK_TAB);
    ASSERT_EQ(KeyboardFocus_Current().part, FocusPart::ListWord) << "a new screen starts at its first stop";
    EXPECT_TRUE(IsSet(Puzzle.Words[static_cast<std::size_t>(KeyboardFocus_Current().index)].Hovered));
    std::vector<FocusStop> expected =
        Stops(FocusPart::ScreenButton, {kPlayLeaveGame, kPlayHowToPlay, kPlayOptions, kPlayPause});
    expected.push_back({FocusPart::ListWord, KeyboardFocus_Current().index});
    EXPECT_TRUE(Same(Walk(5), expected)) << "the list, then the buttons (no word is placed yet)";

    Key(SDLK_p, 0, kOpening);
    EXPECT_EQ(CurrentDialog, "game paused");
    EXPECT_TRUE(UserPaused);
}

}  // namespace
