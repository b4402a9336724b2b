#include "shell/activation.h"

#include "audio/audio.h"
#include "play/level_setup.h"
#include "session/form_timers.h"
#include "session/screen_state.h"
#include "session/timing.h"
#include "shell/display.h"
#include "shell/screen_buttons.h"
#include "shell/settings.h"
#include "window_kit/window_slots.h"

void InstallActivationHook() {
    Activation.ActivationHookInstalled = true;
    // A focus change that came while the hook was away is acted on now, so the game never stays
    // suspended with the window back in front.
    ActivationHookProc(Activation.WindowFocused);
}

void RemoveActivationHook() { Activation.ActivationHookInstalled = false; }

void SwitchFullScreen(bool fullScreen) {
    if (!Display.GameModeAvailable || fullScreen == Settings.FullScreen) return;
    Settings.FullScreen = fullScreen;
    RemoveActivationHook();
    ApplyDisplayMode();
    InstallActivationHook();
}

void ActivationHookProc(bool active) {
    Activation.WindowFocused = active;
    if (!Activation.ActivationHookInstalled || Activation.ActivationHookSuspended) return;
    if (!active && !AppInactive) {
        AppInactive = true;
        Deactivate();
    } else if (active && AppInactive) {
        AppInactive = false;
        Activate();
    }
}

void Deactivate() {
    RemoveActivationHook();
    if (IsSet(Audio.AudioAvailable)) PauseAllMusic();
    Display.WasFullScreen = Settings.FullScreen;
    DeactivatePending = true;
    WaitAbort = kTrue;
    Timers().tmrWait.SetEnabled(true);
}

void Activate() {
    RemoveActivationHook();
    if (InGame && !UserPaused) {
        CloseWindow(2);
        if (!WindowOpen(0)) RedrawBoard();  // shows the letters the suspension hid
        RestoreGameTimers(PauseSavedTimers);
    }
    if (IsSet(Audio.MusicEnabled) && IsSet(Audio.AudioAvailable) && !UserPaused) ResumeAllMusic();
    // The suspension took the dispatcher's tick: an action that was waiting for it (a solved level, a
    // clicked screen button) is still to be carried out.
    if (LevelCompletedPending || ScreenButtonClicked()) Timers().tmrWait.SetEnabled(true);
    InstallActivationHook();
}
