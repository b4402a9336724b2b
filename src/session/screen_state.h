#pragma once
// Which screen is up, what the deferred-action dispatcher (tmrWait) has been asked to do, and the play
// timers it stopped: one object that a new game session resets. The names the game's code reads are
// references into it.
#include "session/form_timers.h"

struct ScreenState {
    // Exactly one is true while the game runs, except during a screen change; all false while loading.
    bool InMenu = false;
    bool InGame = false;
    bool InHallOfFame = false;
    // The window is inactive (or still loading): every input handler returns at once.
    bool AppInactive = true;
    // Set when the crossword is solved; consumed by the dispatcher.
    bool LevelCompletedPending = false;
    // Set by Deactivate; the dispatcher suspends the game.
    bool DeactivatePending = false;
    // The pause window opened from the play screen is up.
    bool UserPaused = false;
    // The main window takes input; the screen flow disables it while an action runs.
    bool FormEnabled = true;
    // The game timers as they ran before a window or a suspension stopped them.
    SavedTimers WindowSavedTimers;
    SavedTimers PauseSavedTimers;
    // The dispatcher stopped the game timers for an action still waiting for its turn (WindowSavedTimers
    // holds them as they were).
    bool TimersHeldForAction = false;
    // The player's "Reduce Motion": screen transitions cut, the generator's grid appears finished and the
    // bonus glows hold still. The shell copies the setting in.
    bool ReduceMotion = false;

    void Reset() { *this = ScreenState{}; }
};
ScreenState& Screens();

inline bool& InMenu = Screens().InMenu;
inline bool& InGame = Screens().InGame;
inline bool& InHallOfFame = Screens().InHallOfFame;
inline bool& AppInactive = Screens().AppInactive;
inline bool& LevelCompletedPending = Screens().LevelCompletedPending;
inline bool& DeactivatePending = Screens().DeactivatePending;
inline bool& UserPaused = Screens().UserPaused;
inline bool& FormEnabled = Screens().FormEnabled;
inline SavedTimers& WindowSavedTimers = Screens().WindowSavedTimers;
inline SavedTimers& PauseSavedTimers = Screens().PauseSavedTimers;
