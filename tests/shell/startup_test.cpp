// From launch to the menu, the menu's buttons and the dispatcher, activation changes, and the exit.
#include "shell/startup.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "base/paths.h"
#include "engine/levels.h"
#include "engine/local_hof.h"
#include "platform/window.h"
#include "render/form_pictures.h"
#include "render/graphics.h"
#include "render/screen_button_ids.h"
#include "session/form_timers.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "session/timing.h"
#include "shell/frm_start.h"
#include "shell/screen_buttons.h"
#include "shell/screen_flow.h"
#include "shell/settings.h"
#include "shell/shell_fixture.h"
#include "shell/shell_state.h"
#include "window_kit/window_slots.h"

using testing_support::ShellTest;

namespace {

// Points inside the Classic Game, Hall of Fame and Exit menu buttons, written as a corner plus an
// offset. For example, Classic is at 279+119, 218+27.
constexpr int kClassicX = 279 + 119, kClassicY = 218 + 27;
constexpr int kHallOfFameX = 567 + 86, kHallOfFameY = 400 + 21;
constexpr int kExitX = 312 + 86, kExitY = 503 + 21;

// The mandated pauses: splash reveal 400 x 9 ms, splash at least 2 s, cover 400 x 4 ms, menu reveal
// 400 x 3 ms.
constexpr double kMandatedMs = 3600 + 2000 + 1600 + 1200;

// True only when both the screen and the persistent surface match the freshly loaded backdrop at
// that pixel, so the menu is fully revealed there.
bool ScreenShowsBackdrop(FormPicture picture, int x, int y) {
    cBitmap backdrop;
    LoadFormPicture(backdrop, picture);
    return platform::MainWindow().Screen().GetPixel(x, y) == backdrop.hDC().GetPixel(x, y) &&
           platform::MainWindow().Persistent().GetPixel(x, y) == backdrop.hDC().GetPixel(x, y);
}

}  // namespace

TEST_F(ShellTest, StartUpKeepsTheSplashTwoSecondsAndEndsOnTheMenu) {
    // The click is queued before StartGame. The test checks that no game started, so the click was
    // not acted on.
    window_->Click(kClassicX, kClassicY);  // queued before loading: ignored while loading
    const double took = StartGame();
    EXPECT_GE(took, kMandatedMs);
    // The allowance is 200 ms over the 8400 ms sum of the pauses.
    EXPECT_LT(took, kMandatedMs + 200) << "the program's own work takes no virtual time";
    EXPECT_TRUE(InMenu);
    EXPECT_FALSE(InGame);
    EXPECT_FALSE(AppInactive);
    EXPECT_TRUE(FormEnabled);
    EXPECT_TRUE(ScreenShowsBackdrop(FormPicture::Menu, 400, 60));
    EXPECT_TRUE(ScreenShowsBackdrop(FormPicture::Menu, 100, 300));
    EXPECT_TRUE(messages_.empty());
}

// Only the splash's two seconds are left: the transitions are cuts.
TEST_F(ShellTest, WithReducedMotionTheMenuIsAtRestWithinThreeSeconds) {
    std::filesystem::create_directories(home_.Path() / "config" / "korvane");
    // Reduce Motion is written before start-up, so start-up reads it.
    std::ofstream(home_.Path() / "config" / "korvane" / "settings.ini") << "[Options]\nReduce Motion=True\n";
    const double took = StartGame();
    EXPECT_GE(took, 2000.0);
    // The limit is the splash's 2 s plus less than one more second.
    EXPECT_LT(took, 3000.0);
    EXPECT_TRUE(InMenu);
    EXPECT_TRUE(ScreenShowsBackdrop(FormPicture::Menu, 400, 60));
    EXPECT_TRUE(ScreenShowsBackdrop(FormPicture::Menu, 100, 300));
}

TEST_F(ShellTest, LoadingAnimationDrawsAtMostOneFramePer150Milliseconds) {
    MiscBitmap.CreateFromFile(base::DataFile("images/misc/misc.bmp"));
    ASSERT_FALSE(MiscBitmap.hDC().IsEmpty());
    // These are reset so the first call sees a last update at time zero.
    Startup.LoadingLastUpdate = 0;
    Startup.LoadingFrame = 0;
    ShowLoadingProgress(false);
    EXPECT_EQ(Startup.LoadingFrame, 0) << "the first call only starts the count";
    window_->Advance(150);
    ShowLoadingProgress(false);
    // The frame advances only once strictly more than 150 ms have passed since the last update.
    EXPECT_EQ(Startup.LoadingFrame, 0) << "150 ms is not more than 150 ms";
    window_->Advance(1);
    ShowLoadingProgress(false);
    EXPECT_EQ(Startup.LoadingFrame, 1);
    EXPECT_EQ(platform::MainWindow().Screen().GetPixel(454, 307), MiscBitmap.hDC().GetPixel(235, 34));
    // With true, two calls step the frame to 2 and then wrap it to 0, with no wait between them.
    ShowLoadingProgress(true);
    ShowLoadingProgress(true);
    EXPECT_EQ(Startup.LoadingFrame, 0) << "frames 0, 1, 2, 0";
    EXPECT_EQ(platform::MainWindow().Persistent().GetPixel(454, 307), MiscBitmap.hDC().GetPixel(235, 46));
}

TEST_F(ShellTest, ButtonsHoverPressAndOnlyClickWhenReleasedOverThem) {
    StartGame();
    ButtonEntry& hof = ScreenButtons[kMenuHallOfFame];
    window_->Move(kHallOfFameX, kHallOfFameY);
    window_->Advance(10);
    EXPECT_TRUE(IsSet(hof.Highlighted));
    window_->Press(kHallOfFameX, kHallOfFameY);
    window_->Move(20 + kHallOfFameX, 200, true);  // away while held: drawn normal
    window_->Advance(200);
    EXPECT_TRUE(IsSet(hof.Pressed));
    // Moving off while held keeps the button pressed but drops its highlight.
    EXPECT_FALSE(IsSet(hof.Highlighted));
    window_->Release(20 + kHallOfFameX, 200);
    window_->Advance(500);
    EXPECT_FALSE(IsSet(hof.Clicked));
    EXPECT_FALSE(IsSet(hof.Pressed));
    EXPECT_TRUE(InMenu) << "a release away cancels";

    // The rightmost column is outside the button.
    ClickAt(hof.X + hof.Width, kHallOfFameY, 500);
    EXPECT_TRUE(InMenu);
    // Back over it before the release: it clicks.
    window_->Press(kHallOfFameX, kHallOfFameY);
    // Leaving the button and coming back while held still clicks on release.
    window_->Move(kHallOfFameX, 200, true);
    window_->Move(kHallOfFameX, kHallOfFameY, true);
    window_->Release(kHallOfFameX, kHallOfFameY);
    window_->Advance(3000);
    EXPECT_TRUE(InHallOfFame);
    EXPECT_FALSE(InMenu);
    EXPECT_TRUE(IsSet(ScreenButtons[kHofLocalTab].Selected)) << "the hall of fame opens on the local list";

    // A selected button does not react; the back button returns to the menu.
    ClickAt(49 + 60, 518 + 16, 300);
    EXPECT_FALSE(IsSet(ScreenButtons[kHofLocalTab].Pressed));
    // This point is inside the back button.
    ClickAt(569 + 60, 518 + 16, 3000);
    EXPECT_TRUE(InMenu);
    EXPECT_FALSE(InHallOfFame);
}

TEST_F(ShellTest, DispatcherFreezesWaitsForRunningWaitsAndActsOnce) {
    StartGame();
    // The test sets up a menu click and a running game clock, then fires the dispatcher by hand
    // while WaitDepth says a Wait loop is active.
    ScreenButtons[kMenuHallOfFame].Clicked = kTrue;
    Timers().tmrTime.SetEnabled(true);
    WaitDepth = 1;  // a Wait loop further up the stack
    Timers().tmrWait.SetEnabled(true);
    tmrWait_Timer();
    // The dispatcher freezes input, asks the wait to abort, and stores tmrTime's state before it
    // stops the timer.
    EXPECT_FALSE(FormEnabled) << "frozen: no input";
    EXPECT_TRUE(IsSet(WaitAbort));
    EXPECT_FALSE(Timers().tmrTime.Enabled());
    EXPECT_TRUE(WindowSavedTimers.tmrTime);
    window_->Advance(350);
    EXPECT_TRUE(InMenu) << "nothing happens while the wait runs";
    EXPECT_TRUE(Timers().tmrWait.Enabled());
    // Once the wait has returned, the next tick acts on the click once and clears it.
    WaitDepth = 0;
    window_->Advance(150);
    EXPECT_TRUE(InHallOfFame);
    EXPECT_FALSE(Timers().tmrWait.Enabled());
    EXPECT_FALSE(IsSet(WaitAbort));
    EXPECT_TRUE(FormEnabled);
    EXPECT_FALSE(IsSet(ScreenButtons[kMenuHallOfFame].Clicked));
}

TEST_F(ShellTest, ClassicGameStartsALevelAndFocusLossSuspendsIt) {
    StartGame();
    StartNewGame();
    ASSERT_TRUE(InGame);
    EXPECT_FALSE(InMenu);
    EXPECT_EQ(Puzzle.GameType, 0);
    EXPECT_GT(Puzzle.WordCount, 0);
    EXPECT_TRUE(Timers().tmrTime.Enabled());

    // Focus loss during a game stops the clock, keeps its state in PauseSavedTimers, and opens the
    // pause notice in slot 2.
    window_->Focus(false);
    window_->Advance(1000);
    EXPECT_TRUE(AppInactive);
    EXPECT_FALSE(Timers().tmrTime.Enabled()) << "suspended";
    EXPECT_TRUE(PauseSavedTimers.tmrTime);
    EXPECT_FALSE(DeactivatePending);
    EXPECT_TRUE(WindowOpen(2)) << "the GAME PAUSED notice";
    window_->Focus(true);
    window_->Advance(100);
    EXPECT_FALSE(AppInactive);
    EXPECT_FALSE(WindowOpen(2));
    EXPECT_TRUE(Timers().tmrTime.Enabled()) << "resumed without a click";
}

TEST_F(ShellTest, FocusLostDuringATransitionIsHandledAfterIt) {
    StartGame();
    window_->Move(kHallOfFameX, kHallOfFameY);
    window_->Click(kHallOfFameX, kHallOfFameY);
    // Focus is lost while the hall-of-fame transition runs. It is handled after the transition,
    // leaving no pending deactivation and no aborted wait.
    window_->Focus(false);
    window_->Advance(3000);
    EXPECT_TRUE(InHallOfFame);
    EXPECT_TRUE(AppInactive);
    EXPECT_FALSE(DeactivatePending);
    EXPECT_FALSE(IsSet(WaitAbort));
    window_->Focus(true);
    window_->Advance(200);
    EXPECT_FALSE(AppInactive);
    EXPECT_TRUE(FormEnabled);
    ClickAt(569 + 60, 518 + 16, 3000);
    EXPECT_TRUE(InMenu);
}

TEST_F(ShellTest, MissingLevelFileRefusesClassicGameWithAMessage) {
    StartGame();
    // Levels are reloaded from a missing path after start-up, so the next Classic Game click finds
    // none.
    LoadLevelsFrom("/nonexistent/levels.dat", Levels);
    ClickAt(kClassicX, kClassicY, 3000);
    EXPECT_TRUE(InMenu);
    EXPECT_FALSE(InGame);
    // Said in the game's own window, which is open, never in a system box that may not show.
    EXPECT_TRUE(messages_.empty());
    ASSERT_EQ(CurrentWindow(), WindowKey::Notice);
    ASSERT_EQ(Shell().Notices.size(), 1u);
    EXPECT_NE(Shell().Notices[0].find("levels.dat"), std::string::npos);
    // The notice text is expected at (60, 90) of the slot 0 window image.
    EXPECT_TRUE(WindowShowsText("The level file levels.dat is missing or damaged", 60, 90));
    // Return closes the notice, empties the queue and enables the form again.
    window_->Key(SDLK_RETURN);
    window_->Advance(1000);
    EXPECT_FALSE(AnyWindowOpen());
    EXPECT_TRUE(Shell().Notices.empty());
    EXPECT_TRUE(FormEnabled);
}

TEST_F(ShellTest, ExitButtonWritesTheSettingsAndEndsTheLoop) {
    StartGame();
    // The value is changed after start-up, and the exit writes the current one.
    Settings.SoundVolume = 42;
    ClickAt(kExitX, kExitY, 3000);
    std::ifstream in(home_.Path() / "config" / "korvane" / "settings.ini");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Sound Volume=42"), std::string::npos);
}

TEST_F(ShellTest, SavesThatFailAtExitAreReportedOnceAndTheGameStillEnds) {
    StartGame();
    // Files where the settings and data folders should be: neither the settings nor the hall of fame fit.
    for (const char* folder : {"config", "data"}) {
        std::filesystem::remove_all(home_.Path() / folder / "korvane");
        std::filesystem::create_directories(home_.Path() / folder);
        std::ofstream(home_.Path() / folder / "korvane") << "in the way";
    }
    InsertIntoHallOfFame(HallOfFame, 0, 3, 999999);
    // Start-up messages are cleared, so only those from the exit are counted.
    messages_.clear();
    ClickAt(kExitX, kExitY, 3000);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find("could not save"), std::string::npos);
    EXPECT_FALSE(FormEnabled) << "the game went on to its end";
}

TEST_F(ShellTest, MissingPicturesLeaveObjectsEmptyAndStartUpGoesOn) {
    testing_support::TempDir empty;
    // Program data points at an empty folder, so no picture or font loads.
    base::SetProgramDataDir(empty.Path());
    StartGame();
    EXPECT_TRUE(InMenu);
    EXPECT_TRUE(BackBuffer.hDC().IsEmpty());
    EXPECT_FALSE(AppInactive);
    // Without a font sheet no window could show a word: that much is said.
    EXPECT_TRUE(std::any_of(messages_.begin(), messages_.end(),
                            [](const std::string& m) {
                                return m.find("font") != std::string::npos &&
                                       m.find("images/fonts/") != std::string::npos;
                            }))
        << messages_.size() << " messages";
    // Program data points back at KORVANE_CONTENT_DIR, so later tests find their files.
    base::SetProgramDataDir(KORVANE_CONTENT_DIR);
}

TEST_F(ShellTest, AWordClickedUpAndClickedDownOffTheGridFliesBackToTheList) {
    StartGame();
    StartNewGame();
    ASSERT_TRUE(InGame);
    const int listed = Puzzle.WordsLeft;
    // Per the assertion message, the press at (500, 175) picks up the first list word.
    ClickAt(500, 175, 300);
    ASSERT_TRUE(IsSet(Puzzle.Dragging)) << "the press picks the first list word up";
    window_->Move(300, 470);
    window_->Advance(300);
    // (300, 470) is off the grid, so the drop sends the word back and WordsLeft is unchanged.
    ClickAt(300, 470, 3000);
    EXPECT_FALSE(IsSet(Puzzle.Dragging)) << "the next release drops it";
    EXPECT_EQ(Puzzle.WordsLeft, listed);
}
