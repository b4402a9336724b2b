#pragma once
// Where and how big the game's window is. Full screen is a borderless window covering the desktop with
// the 800 x 600 picture scaled, aspect kept; no display mode is ever changed, so there is nothing to
// restore at exit or on deactivation.
#include <cstdint>

struct DisplayState {
    int32_t ScreenWidth = 0;
    int32_t ScreenHeight = 0;
    int32_t WindowLeft = 0;
    int32_t WindowTop = 0;
    // The player may toggle full screen (the desktop is larger than 800 x 600).
    bool GameModeAvailable = false;
    // The desktop is too small for a window: the game plays full screen whatever the setting says, and
    // the setting is stored as off at exit.
    bool FullScreenForced = false;
    bool WasFullScreen = false;
};
inline DisplayState Display;

// Decides between a window and full screen from the desktop and Settings.FullScreen (first thing at
// start-up, before the window exists).
void DecideDisplayMode();
// Reads the desktop size and centres the windowed position on it.
void MeasureDesktop();
// Puts the window into the state Settings.FullScreen asks for.
void ApplyDisplayMode();
