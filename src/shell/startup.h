#pragma once
// From the program's first instruction to the menu, the response to the window losing and regaining the
// focus, and the orderly end.
#include <cstdint>

struct StartupState {
    // Activation changes are ignored while loading and after the player chose to exit.
    bool ActivationHookSuspended = true;
    // Activation changes are heard only while the hook is installed.
    bool ActivationHookInstalled = false;
    // The window has the input focus, as the platform last reported it.
    bool WindowFocused = true;
    // Form_Unload has begun: the game is being saved and closed.
    bool Closing = false;
    int32_t LoadingFrame = 0;
    double LoadingLastUpdate = 0.0;
};
inline StartupState Startup;

// Every form timer to its tick handler; start-up does this first.
void BindTimers();

void Form_Initialize();
// Ends with the menu on screen and input enabled.
void Form_Load();
// Saves the game in play, the hall of fame and the settings and releases the audio; then the event loop
// ends. Runs once: a close requested while it runs is ignored.
void Form_Unload();

// Draws the next frame of the loading animation when 150 ms have passed, or at once when forced; start-up
// installs it behind Update_Loading_Game_Status.
void ShowLoadingProgress(bool force);

// The platform reports a focus change; acts on it like the activation hook.
void ActivationHookProc(bool active);
void InstallActivationHook();
void RemoveActivationHook();
// Full screen on or off as the options window sets it, where the desktop lets the game choose; the
// switch itself is not taken for the player leaving the window.
void SwitchFullScreen(bool fullScreen);
// Suspend and resume when the player switches to another application and back.
void Deactivate();
void Activate();

// The six game timers, in the order their saved states are kept.
struct SavedTimers {
    bool tmrTime = false;
    bool tmrBonus_Words = false;
    bool tmrForm_Buttons = false;
    bool tmrGame_Hints = false;
    bool tmrScrollbar = false;
    bool tmrForm_Scrollbars = false;
};
inline SavedTimers DialogSavedTimers;
inline SavedTimers PauseSavedTimers;
// Saves the six timers' states and stops them.
SavedTimers SaveAndStopGameTimers();
// Restarts the timers that were running (tmrForm_Buttons, tmrGame_Hints, tmrScrollbar,
// tmrForm_Scrollbars, tmrBonus_Words, tmrTime in that order).
void RestoreGameTimers(const SavedTimers& saved);
