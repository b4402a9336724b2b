// The keyboard focus through the real main window: its order on the menu and the play screen, the hover
// art it borrows, the pointer hiding it, Enter clicking like the pointer, the desktop keys, and keys that
// reach only an open window.
#include "shell/keyboard_focus.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "audio/audio.h"
#include "platform/window.h"
#include "play/play_state.h"
#include "render/screen_button_ids.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "shell/display.h"
#include "shell/screen_buttons.h"
#include "shell/settings.h"
#include "shell/shell_fixture.h"
#include "window_kit/button_kinds.h"
#include "window_kit/window_slots.h"

using testing_support::ShellTest;

namespace {

// Milliseconds for a window's opening to finish before its state is checked.
constexpr double kOpening = 1500;

class KeyboardFocus : public ShellTest {
  protected:
    // Each key is followed by advancing the clock so the game handles it and redraws before the
    // test looks.
    void Key(int sdlKey, int modifiers = 0, double ms = 300) {
        window_->Key(sdlKey, modifiers);
        window_->Advance(ms);
    }
    // The stops met by pressing Tab (or Shift+Tab) count times after the focus is shown.
    std::vector<FocusStop> Walk(int count, int modifiers = 0) {
        std::vector<FocusStop> stops;
        for (int k = 0; k < count; ++k) {
            Key(SDLK_TAB, modifiers);
            // The stop is read after each key, so the first entry is where one Tab led, not where
            // the walk began.
            stops.push_back(KeyboardFocusCurrent());
        }
        return stops;
    }
    // Builds expected stops of one part from indexes, keeping their order.
    static std::vector<FocusStop> Stops(FocusPart part, const std::vector<int>& indexes) {
        std::vector<FocusStop> stops;
        for (int i : indexes) stops.push_back({part, i});
        return stops;
    }
    // Tab from the first key until the focus is on the menu's Options button.
    void TabToOptions() {
        // Nine keys are plenty: the first Tab shows the focus on the first mode button and five
        // more reach Options in the ten-stop menu ring; the asserts fail if it never gets there.
        for (int guard = 0;
             guard < 9 && !(KeyboardFocusShown() && KeyboardFocusCurrent().part == FocusPart::ScreenButton &&
                            KeyboardFocusCurrent().index == kMenuOptions);
             ++guard)
            Key(SDLK_TAB);
        ASSERT_EQ(KeyboardFocusCurrent().part, FocusPart::ScreenButton);
        ASSERT_EQ(KeyboardFocusCurrent().index, kMenuOptions);
    }
    // Samples a third of the way down the button's middle, a point the tests first prove to differ
    // between plain and hover art.
    platform::Pixel Centre(const ButtonEntry& b) {
        return window_->ScreenPixel(b.X + b.Width / 2, b.Y + b.Height / 3);
    }
};

// Stops are compared by part and index field by field.
bool Same(const std::vector<FocusStop>& a, const std::vector<FocusStop>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (a[k].part != b[k].part || a[k].index != b[k].index) return false;
    return true;
}

TEST_F(KeyboardFocus, TheMenuOrderIsTheGameModesThenTheScreenButtonsAndWraps) {
    StartGame();
    ASSERT_TRUE(InMenu);
    // The first Tab only shows the focus, on the first mode button, without moving it.
    Key(SDLK_TAB);
    EXPECT_TRUE(KeyboardFocusShown());
    EXPECT_EQ(KeyboardFocusCurrent().part, FocusPart::ModeButton);
    EXPECT_EQ(KeyboardFocusCurrent().index, 0) << "the first game first";
    // Ten Tabs then cover the other three mode buttons and the six screen buttons and wrap to mode
    // button 0: 3 + 6 + 1 = 10 stops.
    std::vector<FocusStop> expected = Stops(FocusPart::ModeButton, {1, 2, 3});
    // The buttons as they stand: the left column, then the right one from Statistics down, then Exit.
    for (const FocusStop& s : Stops(FocusPart::ScreenButton, {kMenuHowToPlay, kMenuOptions, kMenuStatistics,
                                                              kMenuHallOfFame, kMenuCredits, kMenuExit}))
        expected.push_back(s);
    expected.push_back({FocusPart::ModeButton, 0});
    EXPECT_TRUE(Same(Walk(10), expected)) << "the games in their order, wrapping after the last button";
    // From mode button 0, Shift+Tab wraps back to Exit, then Credits.
    EXPECT_TRUE(Same(Walk(2, KMOD_LSHIFT), Stops(FocusPart::ScreenButton, {kMenuExit, kMenuCredits})))
        << "Shift+Tab goes back";
    // From Credits, Right then Down step forward on the same ring: Exit, then mode button 0.
    Key(SDLK_RIGHT);
    Key(SDLK_DOWN);
    EXPECT_EQ(KeyboardFocusCurrent().part, FocusPart::ModeButton);
    EXPECT_EQ(KeyboardFocusCurrent().index, 0) << "the arrows walk the same ring";
}

TEST_F(KeyboardFocus, TheFocusUsesTheHoverArtAndThePointerHidesIt) {
    StartGame();
    const ButtonEntry& options = ScreenButtons[kMenuOptions];
    const platform::Pixel normal = Centre(options);
    window_->Move(options.X + 5, options.Y + 5);
    window_->Advance(100);
    const platform::Pixel hover = Centre(options);
    // Without a visible difference at the sample point the focus checks below would prove nothing.
    ASSERT_NE(hover, normal);
    window_->Move(5, 5);
    window_->Advance(100);
    ASSERT_EQ(Centre(options), normal);

    TabToOptions();
    EXPECT_EQ(Centre(options), hover);
    // The hover art must also be in what PersistentPixel reads, not only on the screen.
    EXPECT_EQ(window_->PersistentPixel(options.X + options.Width / 2, options.Y + options.Height / 3), hover);
    // Any pointer move, even away from every button, hides the focus.
    window_->Move(6, 6);
    window_->Advance(100);
    EXPECT_FALSE(KeyboardFocusShown());
    EXPECT_EQ(Centre(options), normal) << "the pointer's hover takes the focus away";
    // The hidden focus kept its stop, so this Tab only shows it again instead of moving on.
    Key(SDLK_TAB);
    EXPECT_EQ(KeyboardFocusCurrent().index, kMenuOptions) << "a focus key shows it where it was";
    EXPECT_EQ(Centre(options), hover);
}

TEST_F(KeyboardFocus, KeysWithAWindowOpenReachOnlyTheWindow) {
    StartGame();
    TabToOptions();
    Key(SDLK_RETURN, 0, kOpening);
    ASSERT_TRUE(AnyWindowOpen()) << "Enter clicks the focused button";
    EXPECT_EQ(CurrentWindow(), WindowKey::Options);
    // None of these keys may change the open window or move the screen's focus; they reach only
    // the window.
    for (int key : {SDLK_TAB, SDLK_DOWN, SDLK_RIGHT, SDLK_F1, SDLK_p}) Key(key);
    EXPECT_EQ(CurrentWindow(), WindowKey::Options);
    EXPECT_EQ(KeyboardFocusCurrent().index, kMenuOptions) << "the screen's focus did not move";
    Key(SDLK_ESCAPE, 0, 800);
    EXPECT_FALSE(AnyWindowOpen()) << "Escape keeps its rule in the window";
    EXPECT_TRUE(InMenu);
}

// A window opened again starts its focus at the top, wherever the keys left it the last time.
TEST_F(KeyboardFocus, AWindowOpenedAgainStartsAtItsFirstControl) {
    StartGame();
    // The menu's Options button; the same point opens the options window in the later tests.
    ClickAt(144, 486, kOpening);  // options
    ASSERT_EQ(CurrentWindow(), WindowKey::Options);
    window_->Move(5, 5);
    ASSERT_TRUE(IsSet(Audio.AudioAvailable));
    const SliderEntry& sound = Sliders[0][0];
    // The first Down only shows the focus on the sound slider; the next two move it off.
    for (int key : {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN}) Key(key);
    ASSERT_FALSE(IsSet(sound.KnobHighlighted)) << "the focus left the first slider";
    Key(SDLK_ESCAPE, 0, 800);
    ASSERT_FALSE(AnyWindowOpen());
    ClickAt(144, 486, kOpening);
    ASSERT_EQ(CurrentWindow(), WindowKey::Options);
    window_->Move(5, 5);
    // After reopening, one Down only shows the focus, and it is back on the first slider.
    Key(SDLK_DOWN);
    EXPECT_TRUE(IsSet(sound.KnobHighlighted)) << "the first key shows the window's first control";
}

// In a window the keys walk its widgets from the top: the volume sliders with their knobs lit (Left / Right
// and the page keys move them), the check boxes with a mark round them (Space toggles), then the buttons
// with their hover art (Space clicks). What the keys changed is what OK keeps.
TEST_F(KeyboardFocus, AWindowsWidgetsTakeTheFocusFromTheTop) {
    StartGame();
    ClickAt(144, 486, kOpening);  // options
    ASSERT_EQ(CurrentWindow(), WindowKey::Options);
    window_->Move(5, 5);  // no hover inside the window
    ASSERT_TRUE(IsSet(Audio.AudioAvailable));
    const SliderEntry& sound = Sliders[0][0];
    const SliderEntry& music = Sliders[0][1];
    const int volume = Settings.SoundVolume;
    // A start above 12 keeps the lowest value reached below (start minus 12) at 1 or more, so
    // every step is exact and none is stopped by the end of the track.
    ASSERT_TRUE(volume > 12 && volume < 101);

    Key(SDLK_RIGHT);
    EXPECT_TRUE(IsSet(sound.KnobHighlighted)) << "the first key only shows the focus";
    EXPECT_EQ(sound.Value, static_cast<float>(volume));
    // Arrows move the value by 1, page keys by 11; the knob's pixel offset follows as (value - 1)
    // times pixels per unit, so value 1 sits at offset 0.
    for (const auto& [key, change] : std::vector<std::pair<int, int>>{
             {SDLK_LEFT, -1}, {SDLK_PAGEDOWN, -11}, {SDLK_PAGEUP, 11}, {SDLK_RIGHT, 1}, {SDLK_RIGHT, 1}}) {
        const float before = sound.Value;
        Key(key);
        EXPECT_EQ(sound.Value, before + static_cast<float>(change)) << "key " << key;
        EXPECT_EQ(sound.KnobOffset, (sound.Value - 1) * sound.PixelsPerUnit);
    }
    Key(SDLK_TAB);
    EXPECT_FALSE(IsSet(sound.KnobHighlighted));
    EXPECT_TRUE(IsSet(music.KnobHighlighted));
    // Twelve Page Downs move 132 units, enough to reach 1 from any start up to 133; the value then
    // stays at 1.
    for (int k = 0; k < 12; ++k) Key(SDLK_PAGEDOWN);
    EXPECT_EQ(music.Value, 1.0f) << "the knob stops at the end of its track";

    Key(SDLK_DOWN);
    // Which box gets the focus first depends on whether the first box is in use; the index only
    // feeds the failure message.
    const int box = IsSet(CheckBoxes[0][0].InUse) ? 0 : 1;
    const CheckBoxEntry& hints = CheckBoxes[0][1];
    // At most three more Downs reach the hints box from either start.
    for (int guard = 0; guard < 3 && !IsSet(hints.FocusShown); ++guard) Key(SDLK_DOWN);
    ASSERT_TRUE(IsSet(hints.FocusShown)) << "from box " << box;
    const platform::Pixel mark = window_->ScreenPixel(hints.AbsX, hints.AbsY - 2);
    // The focus mark is drawn two pixels above the box in this fixed colour.
    EXPECT_EQ(mark, platform::Rgb(30, 84, 100));
    const bool hintsShown = Settings.ShowHints;
    Key(SDLK_SPACE);
    EXPECT_NE(IsSet(hints.Checked), hintsShown);
    EXPECT_TRUE(IsSet(hints.FocusShown)) << "the box keeps the focus for the next Space";
    window_->Move(6, 6);
    window_->Advance(100);
    EXPECT_FALSE(IsSet(hints.FocusShown)) << "the pointer takes the mark away";
    EXPECT_NE(window_->ScreenPixel(hints.AbsX, hints.AbsY - 2), mark);

    const ButtonEntry& ok = Buttons[0][kButtonOk];
    const ButtonEntry& cancel = Buttons[0][kButtonCancel];
    // Tab after the pointer hid the mark shows it on the hints box again; further Tabs walk on to
    // OK within six keys.
    Key(SDLK_TAB);
    EXPECT_TRUE(IsSet(hints.FocusShown)) << "the next key shows the focus where it was";
    for (int guard = 0; guard < 6 && !IsSet(ok.Highlighted); ++guard) Key(SDLK_TAB);
    ASSERT_TRUE(IsSet(ok.Highlighted));
    // Left and Right move between the buttons of one row.
    Key(SDLK_RIGHT);
    EXPECT_TRUE(IsSet(cancel.Highlighted)) << "Cancel lies right of OK";
    EXPECT_FALSE(IsSet(ok.Highlighted));
    Key(SDLK_LEFT);
    EXPECT_TRUE(IsSet(ok.Highlighted));
    Key(SDLK_SPACE, 0, 800);
    EXPECT_FALSE(AnyWindowOpen()) << "Space clicked OK";
    EXPECT_TRUE(InMenu);
    // The kept settings come from the keys alone: sound -1 -11 +11 +1 +1 = +1 net, music at the
    // bottom of its track, hints flipped.
    EXPECT_EQ(Settings.SoundVolume, volume + 1);
    EXPECT_EQ(Settings.MusicVolume, 1);
    EXPECT_NE(Settings.ShowHints, hintsShown);
}

// F11 switches full screen as the options window's box does, where that window could open.
TEST_F(KeyboardFocus, F11SwitchesFullScreenWhereTheOptionsCouldOpen) {
    StartGame();
    // The test relies on the display being able to switch modes.
    ASSERT_TRUE(Display.GameModeAvailable);
    const bool fullScreen = Settings.FullScreen;
    Key(SDLK_F11);
    EXPECT_NE(Settings.FullScreen, fullScreen);
    EXPECT_EQ(platform::MainWindow().FullScreen(), Settings.FullScreen);
    EXPECT_FALSE(AppInactive) << "the switch is not the player leaving the window";
    Key(SDLK_F11);
    EXPECT_EQ(Settings.FullScreen, fullScreen);
    EXPECT_EQ(platform::MainWindow().FullScreen(), fullScreen);

    // With the options window open, F11 goes to the window and the setting stays.
    ClickAt(144, 486, kOpening);  // options
    Key(SDLK_F11);
    EXPECT_EQ(Settings.FullScreen, fullScreen) << "an open window keeps its keys";
}

TEST_F(KeyboardFocus, ThePlayScreenOrderAndItsDesktopKeys) {
    StartGame();
    // The menu's hall-of-fame button.
    ClickAt(653, 421, kOpening);  // hall of fame
    ASSERT_TRUE(InHallOfFame);
    Key(SDLK_ESCAPE, 0, kOpening);
    EXPECT_TRUE(InMenu) << "Escape leaves the hall of fame as its Back to Menu button does";
    Key(SDLK_F1, 0, kOpening);
    EXPECT_EQ(CurrentWindow(), WindowKey::HowToPlay) << "F1 on the menu";
    Key(SDLK_ESCAPE, 0, 800);
    ASSERT_FALSE(AnyWindowOpen());
    // The menu's focus is left on Options before the game starts, so the next checks show the play
    // screen does not inherit it.
    TabToOptions();

    StartNewGame();
    ASSERT_TRUE(InGame);
    // The first Tab on the new play screen shows the focus on a list word, with that word drawn
    // hovered.
    Key(SDLK_TAB);
    ASSERT_EQ(KeyboardFocusCurrent().part, FocusPart::ListWord) << "a new screen starts at its first stop";
    EXPECT_TRUE(IsSet(View(KeyboardFocusCurrent().index).Hovered));
    // Tab takes the list as one stop: from the focused word it goes through the four play buttons
    // and returns to the same word.
    std::vector<FocusStop> expected =
        Stops(FocusPart::ScreenButton, {kPlayLeaveGame, kPlayHowToPlay, kPlayOptions, kPlayPause});
    expected.push_back({FocusPart::ListWord, KeyboardFocusCurrent().index});
    EXPECT_TRUE(Same(Walk(5), expected)) << "the list, then the buttons (no word is placed yet)";

    // P on the play screen opens the pause window and counts as a pause by the player.
    Key(SDLK_p, 0, kOpening);
    EXPECT_EQ(CurrentWindow(), WindowKey::GamePaused);
    EXPECT_TRUE(UserPaused);
}

}  // namespace
