#include "shell/screen_flow.h"

#include "audio/audio.h"
#include "base/clock.h"
#include "engine/game_type.h"
#include "engine/level_end.h"
#include "engine/levels.h"
#include "halloffame/hof_tables.h"
#include "halloffame/internet_hof.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "play/level_setup.h"
#include "render/graphics.h"
#include "render/screen_button_ids.h"
#include "render/transitions.h"
#include "session/form_timers.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "session/timing.h"
#include "shell/activation.h"
#include "shell/history_recording.h"
#include "shell/internet_exchange.h"
#include "shell/screen_buttons.h"
#include "shell/screens.h"
#include "shell/shell_state.h"
#include "shell/shutdown.h"
#include "shell/windows/game_start.h"
#include "shell/windows/window_table.h"
#include "window_kit/window_slots.h"

namespace {

const char* const kNoLevelsMessage =
    "The level file levels.dat is missing or damaged, so the classic and the timed game cannot be "
    "played.\r\n\r\nA single game can still be played. Reinstalling Korvane brings the levels back.";

// Returns false while the action must wait for the next tick.
bool Freeze() {
    if (DeactivatePending) return true;
    if (InGame && IsSet(Puzzle.Dragging)) return false;
    if (FormEnabled) {
        FormEnabled = false;
        WindowSavedTimers = SaveAndStopGameTimers();
        Screens().TimersHeldForAction = true;
        WaitAbort = kTrue;
    }
    return true;
}

void CoverCurrentScreen() { CoverScreen(BackBuffer.hDC(), 2); }

// The Internet tab: both panels blanked, the tables fetched behind the connecting window, then drawn, or
// the error window (whose closing selects the local tab again).
void ShowInternetHallOfFame() {
    ScreenButtons[1].Selected = kTrue;
    ScreenButtons[0].Selected = kFalse;
    DrawButtonCell(ScreenButtonSheet, ScreenButtons[0], 1, true);
    DrawButtonCell(ScreenButtonSheet, ScreenButtons[1], 6, true);
    DrawHofTableName("Internet");
    BlankHofPanels();
    CopyToWindow(0, 0, platform::Window::kWidth, platform::Window::kHeight);
    if (FetchTablesBehindConnectingWindow()) {
        Draw_HoF_Tables(InternetHallOfFame);
    } else {
        SleepMs(300);
        OpenWindow(WindowKey::InternetError);
    }
}

// A solved crossword: the board wiped, the completion tune, the summary.
void HandleLevelCompleted() {
    Puzzle.AnimateBoard = kTrue;
    DrawEmptyBoard();
    Puzzle.AnimateBoard = kFalse;
    SleepMs(300);
    const LevelEnd end = SolvedLevelEnd(Puzzle);
    const LevelSummary summary = CloseSolvedLevel(Puzzle);
    PlayCompletionMusic(!PlaysLevels(Puzzle.GameType), Puzzle.Level);
    // A full disk must not stop the game: the level ends as always, without its line.
    Shell().LastFinish = RecordFinishedLevel(summary.TimeBonus);
    const WindowRequest request = WindowRequest::OfSummary(summary);
    switch (end) {
        case LevelEnd::SingleGameCompleted:
            OpenWindow(WindowKey::SingleGameCompleted, request);
            break;
        case LevelEnd::DailyCompleted:
            OpenWindow(WindowKey::DailyCompleted, request);
            break;
        case LevelEnd::GameCompleted:
            OpenWindow(WindowKey::Final, request);
            break;
        case LevelEnd::LevelCompleted:
            OpenWindow(WindowKey::LevelCompleted, request);
            EnableMusicFade(Puzzle.Level);
            break;
    }
}

void HandlePlayScreenButton(int index) {
    Puzzle.AnimateBoard = kTrue;
    DrawEmptyBoard();
    Puzzle.AnimateBoard = kFalse;
    switch (index) {
        case kPlayLeaveGame:
            OpenWindow(WindowKey::LeaveGame);
            break;
        case kPlayHowToPlay:
            OpenWindow(WindowKey::HowToPlay);
            break;
        case kPlayOptions:
            OpenWindow(WindowKey::Options);
            break;
        case kPlayPause:
            UserPaused = true;
            PauseGameMusic();
            OpenWindow(WindowKey::GamePaused);
            break;
        default:
            break;
    }
}

void PlayScreenAction() {
    if (LevelCompletedPending) {
        LevelCompletedPending = false;
        HandleLevelCompleted();
        return;
    }
    const int button = TakeClickedButton(ScreenButtons);
    if (button >= 0) HandlePlayScreenButton(button);
}

void MenuAction() {
    switch (TakeClickedButton(ScreenButtons)) {
        case kMenuHallOfFame:
            CoverCurrentScreen();
            InMenu = false;
            Start_HoF();
            FormEnabled = true;
            return;
        case kMenuExit:
            FormEnabled = false;
            platform::MainWindow().SetCursor(platform::Cursor::Wait);
            CoverCurrentScreen();
            Activation.ActivationHookSuspended = true;
            Form_Unload();
            return;
        case kMenuHowToPlay:
            OpenWindow(WindowKey::HowToPlay);
            return;
        case kMenuOptions:
            OpenWindow(WindowKey::Options);
            return;
        case kMenuCredits:
            OpenWindow(WindowKey::Credits);
            return;
        case kMenuStatistics:
            OpenWindow(WindowKey::Statistics);
            return;
        default:
            break;
    }
    const int mode = TakeClickedButton(ModeButtons);
    if (mode < 0) return;
    if (PlaysLevels(mode) && Levels[1].GridColumns == 0) {
        platform::ShowMessageBox(platform::MessageIcon::Warning, "Korvane", kNoLevelsMessage);
        return;
    }
    Puzzle.GameType = mode;
    CoverCurrentScreen();
    Start_Game();
    InMenu = false;
    FormEnabled = true;
}

void HallOfFameAction() {
    if (!InHallOfFame) return;
    const int button = TakeClickedButton(ScreenButtons);
    if (button == kHofLocalTab) {
        SelectLocalHallOfFameTab();
    } else if (button == kHofInternetTab) {
        ShowInternetHallOfFame();
    } else if (button == kHofStatistics) {
        OpenWindow(WindowKey::Statistics);
    } else if (button == kHofBackToMenu) {
        FormEnabled = false;
        CoverCurrentScreen();
        Start_Menu();
        InHallOfFame = false;
        FormEnabled = true;
    }
}

}  // namespace

void tmrWait_Timer() {
    if (!Freeze()) return;
    if (WaitDepth != 0) return;
    Timers().tmrWait.SetEnabled(false);
    WaitAbort = kFalse;
    if (DeactivatePending) {
        SuspendGame();
        return;
    }
    Screens().TimersHeldForAction = false;
    if (InGame) {
        PlayScreenAction();
    } else if (InMenu) {
        MenuAction();
    } else {
        HallOfFameAction();
    }
    if (!Activation.ActivationHookSuspended) FormEnabled = true;
}

void SuspendGame() {
    if (InGame && !UserPaused) {
        // An action waiting for its turn already stopped the timers: the ones in force before it come back.
        PauseSavedTimers = Screens().TimersHeldForAction ? WindowSavedTimers : SaveAndStopGameTimers();
        if (!WindowOpen(0)) DrawEmptyBoard();  // hides the letters
        OpenWindow(WindowKey::Suspension);
    }
    DeactivatePending = false;
    Screens().TimersHeldForAction = false;
    FormEnabled = true;
    InstallActivationHook();
}
