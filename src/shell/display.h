#pragma once
#include "shell/shell_state.h"
// Where and how big the game's window is. Full screen is a borderless window covering the desktop with
// the 800 x 600 picture scaled, aspect kept; no display mode is ever changed, so there is nothing to
// restore at exit or on deactivation.
#include <cstdint>
#include <optional>

#include "platform/window.h"

// Display choices given for this run only (the command line); the stored settings stay as they are.
struct DisplayOverrides {
    std::optional<bool> FullScreen;
    std::optional<int32_t> WindowScale;  // 0 automatic, 1..4
};
inline DisplayOverrides DisplayForThisRun;

// The window's enlargement: the requested factor (0 = automatic) capped to the largest whole factor whose
// window fits the desktop's usable area; never below 1.
int32_t ChooseWindowScale(int32_t requested, platform::Size usable);

// Decides between a window and full screen from the desktop, Settings.FullScreen and this run's
// overrides, and the window's enlargement (first thing at start-up, before the window exists).
void DecideDisplayMode();
// Settings.FullScreen as it is to be stored at exit: a forced full screen or this run's override is not
// the player's standing choice.
bool FullScreenToStore();
// Reads the desktop size and centres the windowed position on it.
void MeasureDesktop();
// Puts the window into the state Settings.FullScreen asks for.
void ApplyDisplayMode();
