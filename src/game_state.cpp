/*
 * Returns the program's runtime state to how a fresh start finds it. Timers are disabled first, so
 * none fires partway through the reset. Audio is shut down only when it was brought up. The
 * session, saved-game flag, screens, speech, windows, shell and buttons are then reset, and the
 * wait nesting is cleared.
 */
#include "game_state.h"

#include "audio/audio.h"
#include "audio/speech.h"
#include "engine/saved_games.h"
#include "play/meaning_bubble.h"
#include "play/play_state.h"
#include "session/form_timers.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "session/timing.h"
#include "shell/screen_buttons.h"
#include "shell/shell_state.h"
#include "window_kit/window_stack.h"

namespace {

void StopTimers() {
    FormTimers& t = Timers();
    // Each listed timer is disabled one by one, including the music timer, which comes from its
    // own accessor rather than FormTimers.
    for (platform::Timer* timer : {&t.tmrWait, &t.tmrForm_Buttons, &t.tmrTime, &t.tmrGame_Hints,
                                   &t.tmrBonus_Words, &t.tmrScrollbar, &t.tmrForm_Scrollbars, &tmrMusic()})
        timer->SetEnabled(false);
}

void ResetAudio() {
    if (IsSet(Audio.AudioAvailable)) ShutdownAudio();
    // The audio globals are replaced with defaults even when audio was never available, so
    // AudioAvailable reads as unset afterwards.
    Audio = AudioGlobals{};
}

}  // namespace

void ResetGameState() {
    StopTimers();
    ResetAudio();
    Game() = GameSession{};
    SavedGameValid = kFalse;
    PlayScreen().Reset();
    Speech().Reset();
    MeaningBubbleReset();
    Screens().Reset();
    Windows().Reset();
    Shell().Reset();
    ClearScreenButtons();
    WaitDepth = 0;
    WaitAbort = kFalse;
}
