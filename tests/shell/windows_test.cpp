// The windows of the menu and the play screen through the real main window: options, help, credits, pause,
// the hall-of-fame reset, the suspension notice, and what the pointer and keys do to them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "audio/audio.h"
#include "base/read_file.h"
#include "engine/local_hof.h"
#include "platform/audio_device.h"
#include "platform/window.h"
#include "play/level_setup.h"
#include "render/fonts.h"
#include "render/graphics.h"
#include "session/form_timers.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "shell/frm_start.h"
#include "shell/settings.h"
#include "shell/shell_fixture.h"
#include "shell/shell_state.h"
#include "shell/windows/help_windows.h"
#include "window_kit/window_slots.h"

using testing_support::ShellTest;

namespace {

constexpr int kMenuHowToPlayX = 144, kMenuHowToPlayY = 421;
constexpr int kMenuOptionsX = 144, kMenuOptionsY = 486;
constexpr int kExitX = 398, kExitY = 524;
constexpr int kPauseX = 575, kPauseY = 541;
constexpr double kOpening = 1500;  // a window's opening animation and the dispatch before it

// The helpers below reach only the sliders and check boxes of the window in slot 0.
class GameWindows : public ShellTest {
  protected:
    // The centre of the slot's window on the screen shows the window's image.
    bool ShowsWindow(int slot) {
        const cEasySprite& w = WindowSprites[static_cast<std::size_t>(slot)];
        // The sample point is the bitmap's centre, with the same offset used on the screen and in
        // the bitmap.
        const int dx = w.Width() / 2, dy = w.Height() / 2 + 7;
        // Both the screen and the persistent image must match the bitmap, so a window that is open
        // but drawn on only one image fails.
        return WindowOpen(slot) &&
               window_->ScreenPixel(w.X() + dx, w.Y() + dy) ==
                   WindowBitmaps[static_cast<std::size_t>(slot)].hDC().GetPixel(dx, dy) &&
               window_->PersistentPixel(w.X() + dx, w.Y() + dy) ==
                   WindowBitmaps[static_cast<std::size_t>(slot)].hDC().GetPixel(dx, dy);
    }
    // Pushes the key down and up, then advances ms of virtual time so that the key is handled
    // before the test looks.
    void Key(int sdlKey, double ms = 500) {
        window_->Key(sdlKey);
        window_->Advance(ms);
    }
    // A press on a slider's track, beyond the knob on the given side, then the release.
    void PageSlider(int index, bool up) {
        const SliderEntry& s = Sliders[0][static_cast<std::size_t>(index)];
        // A page up presses the track's last pixel and a page down its first, both beyond any knob
        // position.
        const int x = up ? s.AbsX + s.TrackLength - 1 : s.AbsX;
        ClickAt(x, s.AbsY + 10, 100);
    }
    void ClickCheckBox(int index) {
        const CheckBoxEntry& box = CheckBoxes[0][static_cast<std::size_t>(index)];
        // The press lands 10 pixels in from the box's corner, inside the box.
        ClickAt(box.AbsX + 10, box.AbsY + 10, 300);
    }
    std::string SettingsText() {
        // When the file is missing the stream reads nothing and the text is empty, so a find then
        // fails rather than throwing.
        std::ifstream in(home_.Path() / "config" / "korvane" / "settings.ini");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// Cancel must put back both the settings and the device volumes, and OK must keep them, write the
// file and reach the level setup.
TEST_F(GameWindows, OptionsCancelRestoresEverythingAndOkKeepsIt) {
    StartGame();
    ASSERT_TRUE(IsSet(Audio.AudioAvailable));
    ClickAt(kMenuOptionsX, kMenuOptionsY, kOpening);
    ASSERT_TRUE(ShowsWindow(0));
    EXPECT_EQ(CurrentWindow(), WindowKey::Options);
    // The options window opens with the volumes stored in the settings, 90 and 60.
    EXPECT_EQ(Sliders[0][0].Value, 90);
    EXPECT_EQ(Sliders[0][1].Value, 60);

    PageSlider(0, false);
    EXPECT_EQ(Sliders[0][0].Value, 79) << "one page of 11 towards the press";
    // The device volume runs one below the slider value: 79 gives 78, and the cancel below gives
    // 90 and 89.
    EXPECT_EQ(platform::AudioSampleVolume(), 78) << "the volume follows the slider at once";
    ClickCheckBox(1);
    EXPECT_FALSE(IsSet(CheckBoxes[0][1].Checked));
    // Escape closes the options window as a cancel.
    Key(SDLK_ESCAPE, 800);
    EXPECT_FALSE(AnyWindowOpen());
    EXPECT_EQ(Settings.SoundVolume, 90);
    EXPECT_TRUE(Settings.ShowHints);
    EXPECT_EQ(platform::AudioSampleVolume(), 89) << "cancel puts the volume back";
    EXPECT_EQ(platform::AudioMusicVolume(), 59);

    ClickAt(kMenuOptionsX, kMenuOptionsY, kOpening);
    // Paging the music slider up moves it one page of 11, from 60 to 71, which the asserts below
    // check as the saved value.
    PageSlider(1, true);
    // Check box 1 was restored to checked by the cancel, so one click clears it; check box 2 turns
    // the constant connection on.
    ClickCheckBox(1);
    ClickCheckBox(2);
    ClickWindowButton(kButtonOk, 800);
    EXPECT_FALSE(AnyWindowOpen());
    EXPECT_EQ(Settings.MusicVolume, 71);
    EXPECT_FALSE(Settings.ShowHints);
    EXPECT_FALSE(LevelSetup.HintsOption) << "the next level reads the new setting";
    EXPECT_TRUE(Settings.InternetAlwaysConnected);
    EXPECT_EQ(platform::AudioMusicVolume(), 70);
    const std::optional<std::string> written = base::ReadWholeFile(SettingsFile(), 1 << 16);
    ASSERT_TRUE(written.has_value()) << "OK writes the settings at once";
    EXPECT_NE(written->find("Music Volume=71"), std::string::npos);

    // After Exit the settings file under the temporary home still holds all three new values.
    ClickAt(kExitX, kExitY, 3000);
    const std::string text = SettingsText();
    EXPECT_NE(text.find("Music Volume=71"), std::string::npos);
    EXPECT_NE(text.find("Show Hints=False"), std::string::npos);
    EXPECT_NE(text.find("Internet Always Connected=True"), std::string::npos);
}

TEST_F(GameWindows, SliderKnobDraggedPastEitherEndStopsThere) {
    StartGame();
    ClickAt(kMenuOptionsX, kMenuOptionsY, kOpening);
    const SliderEntry& s = Sliders[0][0];
    // The press lands 3 pixels inside the knob, so it grabs the knob rather than paging.
    const int knobX = s.AbsX + static_cast<int>(s.KnobOffset) + 3;
    window_->Move(knobX, s.AbsY + 10);
    window_->Press(knobX, s.AbsY + 10);
    // The pointer goes 500 pixels left with the button held; the value stops at its lowest, 1, and
    // the knob at offset 0.
    window_->Move(knobX - 500, s.AbsY + 10, true);
    window_->Advance(100);
    EXPECT_EQ(s.Value, 1);
    EXPECT_EQ(s.KnobOffset, 0);
    // The pointer also leaves the track 300 pixels downwards; the drag keeps going and the value
    // stops at its highest, 101.
    window_->Move(knobX + 900, s.AbsY + 300, true);
    window_->Advance(100);
    EXPECT_EQ(s.Value, 101);
    window_->Release(knobX + 900, s.AbsY + 300);
    window_->Advance(100);
    EXPECT_FALSE(IsSet(s.Held));
    // The device volume follows the one-below rule: value 101 gives 100.
    EXPECT_EQ(platform::AudioSampleVolume(), 100);
}

TEST_F(GameWindows, WithoutAudioTheSlidersAreInert) {
    StartGame();
    Audio.AudioAvailable = kFalse;
    ClickAt(kMenuOptionsX, kMenuOptionsY, kOpening);
    EXPECT_TRUE(ShowsWindow(0));
    // The labels say that sound is off, and the knobs stand at the stored volumes.
    for (const auto& [label, y] :
         {std::pair{"Sound FX Volume (sound is off)", 100}, {"Music Volume (sound is off)", 170}})
        EXPECT_TRUE(
            WindowShowsText(label, static_cast<int>(std::lround((440 - MeasureText(label, 0)) / 2.0)), y))
            << label;
    const SliderEntry& s = Sliders[0][0];
    EXPECT_EQ(s.Value, 90.0f);
    // The knob offset counts from value 1: value 90 stands 89 units along the track.
    EXPECT_EQ(s.KnobOffset, 89 * s.PixelsPerUnit) << "the knob is drawn where the volume stands";
    const float before = s.Value;
    // A press near the track's start would page down if the slider worked; here the value and
    // InUse stay as they were.
    ClickAt(s.AbsX + 2, s.AbsY + 10, 500);
    EXPECT_EQ(s.Value, before);
    EXPECT_FALSE(IsSet(s.InUse));
    ClickWindowButton(kButtonOk, 800);
    EXPECT_FALSE(AnyWindowOpen());
    EXPECT_EQ(Settings.SoundVolume, 90) << "the volumes are left alone";
    // AudioAvailable is a global, so it is set back for whatever runs next.
    Audio.AudioAvailable = kTrue;
}

TEST_F(GameWindows, HelpPagesTurnAndEscapeClosesThem) {
    StartGame();
    ClickAt(kMenuHowToPlayX, kMenuHowToPlayY, kOpening);
    ASSERT_TRUE(ShowsWindow(0));
    EXPECT_EQ(Shell().HowToPlayPage, 1);
    // On the first page the previous-page button is not in use, and on the last page the next-page
    // button is not in use.
    EXPECT_FALSE(IsSet(Buttons[0][kButtonPreviousPage].InUse));
    for (int page = 2; page <= kHowToPlayPages; ++page) ClickWindowButton(kButtonNextPage, kOpening);
    EXPECT_EQ(Shell().HowToPlayPage, kHowToPlayPages);
    EXPECT_FALSE(IsSet(Buttons[0][kButtonNextPage].InUse));
    ClickWindowButton(kButtonPreviousPage, kOpening);
    EXPECT_EQ(Shell().HowToPlayPage, kHowToPlayPages - 1);
    ASSERT_TRUE(ShowsWindow(0));
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(AnyWindowOpen());
    // Closing the help window also stops the form's button timer.
    EXPECT_FALSE(Timers().tmrForm_Buttons.Enabled());
    EXPECT_TRUE(InMenu);
}

TEST_F(GameWindows, ClearingTheHallOfFameAsksFirst) {
    StartGame();
    HallOfFame.HallOfFameName = "Keeper";
    ASSERT_GE(InsertIntoHallOfFame(HallOfFame, 0, 50, 987654), 0);
    ClickAt(kMenuOptionsX, kMenuOptionsY, kOpening);
    // The first button of the options window opens the reset question in slot 1, above the options
    // window in slot 0.
    ClickWindowButton(0, kOpening, true);
    ASSERT_TRUE(ShowsWindow(1));
    EXPECT_EQ(CurrentWindow(), WindowKey::HofClear);
    ClickAt(WindowSprites[0].X() + 100, WindowSprites[0].Y() + 470, 300);  // slot 0 is below: no reaction
    EXPECT_TRUE(WindowOpen(1));
    Key(SDLK_ESCAPE);  // No
    EXPECT_FALSE(WindowOpen(1));
    EXPECT_TRUE(ShowsWindow(0)) << "the options window is still there";
    EXPECT_EQ(CurrentWindow(), WindowKey::Options);
    EXPECT_EQ(HallOfFame.LocalHallOfFame[0][0].Score, 987654);

    ClickWindowButton(0, kOpening, true);
    ClickWindowButton(kButtonYes, 500);
    EXPECT_NE(HallOfFame.LocalHallOfFame[0][0].Score, 987654);
    // The hall of fame is read back from disk, so the check covers the saved file and not only the
    // state in memory.
    LoadHallOfFame(HallOfFame);
    EXPECT_NE(HallOfFame.LocalHallOfFame[0][0].Score, 987654) << "the reset is saved";
    EXPECT_EQ(CurrentWindow(), WindowKey::Options);
}

// Each row builds the window of its own key: the window opens in its slot, and the keyed ones are the
// window their slot's commands go to from then on.
TEST_F(GameWindows, EveryKeyOpensItsOwnWindow) {
    StartGame();
    for (int i = 1; i < static_cast<int>(WindowKey::Count); ++i) {
        const auto key = static_cast<WindowKey>(i);
        // The reset question opens in slot 1, the suspension notice in slot 2, and every other
        // window in slot 0.
        const int slot = key == WindowKey::HofClear ? 1 : (key == WindowKey::Suspension ? 2 : 0);
        // Opening the suspension notice or the connecting window leaves CurrentWindow as it was
        // before.
        const bool keyed = key != WindowKey::Suspension && key != WindowKey::Connecting;
        const WindowKey before = CurrentWindow();
        // The notice window is given a text to show; every other key opens with an empty request.
        OpenWindow(key, key == WindowKey::Notice ? WindowRequest::OfText("A message.") : WindowRequest{});
        window_->Advance(50);
        EXPECT_TRUE(WindowOpen(slot)) << i;
        EXPECT_EQ(CurrentWindow(), keyed ? key : before) << i;
        // Each window is closed before the next key, so every opening finds its slot empty.
        CloseWindow(slot);
    }
}

TEST_F(GameWindows, PauseStopsTheClockForExactlyThePausedTime) {
    StartGame();
    StartNewGame(1);  // timed
    ASSERT_TRUE(InGame);
    window_->Advance(3000);
    const int before = Puzzle.TimeMinutes * 60 + Puzzle.TimeSeconds;
    ClickAt(kPauseX, kPauseY, 200);
    window_->Advance(5000);
    ASSERT_TRUE(ShowsWindow(0));
    EXPECT_EQ(CurrentWindow(), WindowKey::GamePaused);
    EXPECT_TRUE(UserPaused);
    EXPECT_FALSE(Timers().tmrTime.Enabled());
    const int paused = Puzzle.TimeMinutes * 60 + Puzzle.TimeSeconds;
    // The pause may still let through the one tick that was already due, so at most 1 second is
    // lost.
    EXPECT_LE(before - paused, 1) << "at most the tick that was due";
    window_->Advance(20000);
    EXPECT_EQ(Puzzle.TimeMinutes * 60 + Puzzle.TimeSeconds, paused);
    Key(SDLK_RETURN, 3000);
    EXPECT_FALSE(AnyWindowOpen());
    EXPECT_FALSE(UserPaused);
    EXPECT_TRUE(Timers().tmrTime.Enabled());
    const int resumed = Puzzle.TimeMinutes * 60 + Puzzle.TimeSeconds;
    window_->Advance(10000);
    // The clock counts down: if it stood at 100 seconds on resuming, 10000 ms later it stands at
    // 90.
    EXPECT_EQ(resumed - (Puzzle.TimeMinutes * 60 + Puzzle.TimeSeconds), 10);
}

TEST_F(GameWindows, ARightClickNeverArmsAButton) {
    StartGame();
    window_->Move(kMenuOptionsX, kMenuOptionsY);
    // Button 3 is the right button; its press and release on Options must neither open the window
    // nor leave it pending.
    window_->Press(kMenuOptionsX, kMenuOptionsY, 3);
    window_->Release(kMenuOptionsX, kMenuOptionsY, 3);
    window_->Advance(300);
    // A left press and release on empty space would open Options if the right press had left it
    // armed.
    ClickAt(150, 300, kOpening);  // a left click on nothing
    EXPECT_FALSE(AnyWindowOpen());
    EXPECT_TRUE(InMenu);
}

TEST_F(GameWindows, FocusLostWhileAWindowOpensLeavesItUsable) {
    StartGame();
    window_->Move(kMenuOptionsX, kMenuOptionsY);
    window_->Click(kMenuOptionsX, kMenuOptionsY);
    // 250 ms lies inside the 1500 ms allowed for the opening, so the focus loss arrives while the
    // window is still opening.
    window_->Advance(250);  // within the opening animation
    window_->Focus(false);
    window_->Advance(1000);
    window_->Focus(true);
    window_->Advance(1000);
    ASSERT_TRUE(ShowsWindow(0));
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(AnyWindowOpen());
    // Once the window is closed the form takes input again.
    EXPECT_TRUE(FormEnabled);
}

TEST_F(GameWindows, ACarriedWordShowsAtOnceAfterTheFocusComesBack) {
    StartGame();
    StartNewGame();
    // This press picks up a word, which then follows the pointer.
    ClickAt(500, 175, 300);
    ASSERT_TRUE(IsSet(Puzzle.Dragging));
    window_->Move(250, 300);
    window_->Advance(300);
    window_->Focus(false);
    window_->Advance(1000);
    // Losing the focus while a word is carried opens the GAME PAUSED window in slot 2.
    EXPECT_TRUE(ShowsWindow(2)) << "GAME PAUSED";
    window_->Focus(true);
    window_->Advance(300);
    EXPECT_FALSE(WindowOpen(2));
    const int x = DragSprite.LastX(), y = DragSprite.LastY();
    // Row 11 of the carried word is checked every 5 pixels where the sprite was last drawn, with
    // no new pointer move after the focus returns.
    for (int dx = 3; dx < DragBitmap.Width(); dx += 5)
        ASSERT_EQ(window_->ScreenPixel(x + dx, y + 11), DragBitmap.hDC().GetPixel(dx, 11)) << dx;
}

}  // namespace
