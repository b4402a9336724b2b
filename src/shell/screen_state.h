#pragma once
// Which screen is up and what the deferred-action dispatcher (tmrWait) has been asked to do.

// Exactly one is true while the game runs, except during a screen change; all false while loading.
inline bool InMenu = false;
inline bool InGame = false;
inline bool InHallOfFame = false;

// The window is inactive (or still loading): every input handler returns at once.
inline bool AppInactive = true;

// Set when the crossword is solved; consumed by the dispatcher.
inline bool LevelCompletedPending = false;
// Set by Deactivate; the dispatcher suspends the game.
inline bool DeactivatePending = false;
// The pause window opened from the play screen is up.
inline bool UserPaused = false;
