#include "shell/screen_flow.h"

#include "audio/audio.h"
#include "engine/level_setup.h"
#include "engine/levels.h"
#include "engine/puzzle.h"
#include "engine/timing.h"
#include "halloffame/hof_tables.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "render/graphics.h"
#include "render/transitions.h"
#include "shell/form_timers.h"
#include "shell/frm_start.h"
#include "shell/screen_buttons.h"
#include "shell/screen_state.h"
#include "shell/screens.h"
#include "shell/startup.h"

namespace {

const char* const kNoLevelsMessage =
    "The level file levels.dat is missing or damaged, so the classic and the timed game cannot be "
    "played.\r\n\r\nA single game can still be played. Reinstalling Korvane brings the levels back.";

// Returns false while the action must wait for the next tick.
bool Freeze() {
    if (DeactivatePending) return true;
    if (InGame && IsSet(Puzzle.Dragging)) return false;
    if (Form().Enabled) {
        Form().Enabled = false;
        DialogSavedTimers = SaveAndStopGameTimers();
        WaitAbort = kTrue;
    }
    return true;
}

// The first in-use clicked button of a table, its Clicked cleared; -1 when none.
template <std::size_t N>
int TakeClicked(std::array<ButtonEntry, N>& table) {
    for (std::size_t i = 0; i < N; ++i) {
        if (IsSet(table[i].InUse) && IsSet(table[i].Clicked)) {
            table[i].Clicked = kFalse;
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CoverCurrentScreen() { CoverScreen(BackBuffer.hDC(), 2); }

void PlayScreenAction() {
    if (LevelCompletedPending) {
        LevelCompletedPending = false;
        HandleLevelCompleted();
        return;
    }
    const int button = TakeClicked(ScreenButtons);
    if (button >= 0) HandlePlayScreenButton(button);
}

void MenuAction() {
    switch (TakeClicked(ScreenButtons)) {
        case 2:
            CoverCurrentScreen();
            InMenu = false;
            Start_HoF();
            Form().Enabled = true;
            return;
        case 4:
            Form().Enabled = false;
            platform::MainWindow().SetCursor(platform::Cursor::Wait);
            CoverCurrentScreen();
            Startup.ActivationHookSuspended = true;
            Form_Unload();
            return;
        default:
            break;  // how to play, options and credits open their windows with the dialogs
    }
    const int mode = TakeClicked(ModeButtons);
    if (mode < 0) return;
    if (mode != 2 && Levels[1].GridColumns == 0) {
        platform::ShowMessageBox("Korvane", kNoLevelsMessage);
        return;
    }
    Puzzle.GameType = mode;
    CoverCurrentScreen();
    Start_Game();
    InMenu = false;
    Form().Enabled = true;
}

void HallOfFameAction() {
    if (!InHallOfFame) return;
    const int button = TakeClicked(ScreenButtons);
    if (button == 0) {
        ScreenButtons[0].Selected = kTrue;
        ScreenButtons[1].Selected = kFalse;
        DrawButtonCell(ScreenButtonSheet, ScreenButtons[0], 3, true);
        DrawButtonCell(ScreenButtonSheet, ScreenButtons[1], 4, true);
        Draw_HoF_Tables(HallOfFame.LocalHallOfFame);
    } else if (button == 2) {
        Form().Enabled = false;
        CoverCurrentScreen();
        Start_Menu();
        InHallOfFame = false;
        Form().Enabled = true;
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
    if (InGame) {
        PlayScreenAction();
    } else if (InMenu) {
        MenuAction();
    } else {
        HallOfFameAction();
    }
    if (!Startup.ActivationHookSuspended) Form().Enabled = true;
}

void SuspendGame() {
    if (InGame && !UserPaused) {
        PauseSavedTimers = SaveAndStopGameTimers();
        DrawEmptyBoard();  // hides the letters
    }
    DeactivatePending = false;
    Form().Enabled = true;
    InstallActivationHook();
}
