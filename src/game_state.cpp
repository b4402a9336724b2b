#include "game_state.h"

#include "audio/audio.h"
#include "engine/bonus_words.h"
#include "engine/level_setup.h"
#include "engine/list_drawing.h"
#include "engine/puzzle.h"
#include "engine/saved_games.h"
#include "engine/timing.h"
#include "play/list_scrollbar.h"
#include "play/meaning_bubble.h"
#include "play/word_moves.h"
#include "render/dialog_window.h"
#include "shell/dialog_commands.h"
#include "shell/form_timers.h"
#include "shell/frm_start.h"
#include "shell/keyboard_focus.h"
#include "shell/screen_buttons.h"
#include "shell/screen_state.h"
#include "shell/settings.h"
#include "shell/shell_windows.h"
#include "shell/startup.h"

namespace {

void StopTimers() {
    FormTimers& t = Timers();
    for (platform::Timer* timer : {&t.tmrWait, &t.tmrForm_Buttons, &t.tmrTime, &t.tmrGame_Hints,
                                   &t.tmrBonus_Words, &t.tmrScrollbar, &t.tmrForm_Scrollbars, &tmrMusic()})
        timer->SetEnabled(false);
}

void ResetAudio() {
    if (IsSet(Audio.AudioAvailable)) ShutdownAudio();
    Audio = AudioGlobals{};
}

void ResetGame() {
    Puzzle = PuzzleModel{};
    WordMoves = WordMoveState{};
    PlayClicks = 0;
    LevelSetup = LevelSetupOptions{};
    BonusAnimation = BonusAnimationState{};
    SavedGameValid = kFalse;
    ListScroll = ListScrollState{};
    DrawBufferOnly = false;
    MeaningBubble_Reset();
}

void ResetScreens() {
    InMenu = InGame = InHallOfFame = false;
    AppInactive = true;
    LevelCompletedPending = DeactivatePending = UserPaused = false;
    DialogSavedTimers = SavedTimers{};
    PauseSavedTimers = SavedTimers{};
    Startup = StartupState{};
    Settings = SettingsState{};
    Form().Enabled = true;
    ClearScreenButtons();
    ResetDialogs();
    UploadPending = false;
    HowToPlayPage = 1;
}

}  // namespace

void ResetGameState() {
    StopTimers();
    ResetAudio();
    ResetGame();
    ResetScreens();
    KeyboardFocus_Reset();
    WaitDepth = 0;
    WaitAbort = kFalse;
}
