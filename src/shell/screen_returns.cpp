#include "shell/screen_returns.h"

#include "engine/flags.h"
#include "play/level_setup.h"
#include "render/graphics.h"
#include "render/transitions.h"
#include "session/form_timers.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "shell/screens.h"
#include "window_kit/window_slots.h"

void ResumePlay() {
    Puzzle.AnimateBoard = kTrue;
    RedrawBoard();
    Puzzle.AnimateBoard = kFalse;
    RestoreGameTimers(WindowSavedTimers);
}

void BackToMenu(bool toHallOfFame) {
    Timers().tmrForm_Buttons.SetEnabled(false);
    FormEnabled = false;
    CoverScreen(BackBuffer.hDC(), 2);
    if (toHallOfFame) {
        Start_HoF();
    } else {
        Start_Menu();
    }
    InGame = false;
    FormEnabled = true;
}
