#pragma once
// The teaching lines of the first levels: typed over the lower board one character at a time a second
// after the level starts, kept for a few seconds, then wiped.

// Where the lines go: the pen starts at x 133; the wiped strip and its source in the saved board backdrop.
constexpr int kHintPenX = 133;
constexpr int kHintStripX = 86;
constexpr int kHintStripY = 355;
constexpr int kHintStripWidth = 355;
constexpr int kHintStripHeight = 84;

// Types the level's hint lines (LevelHint1..3) on the window; stops at once when WaitAbort is set.
void ShowLevelHints();
// tmrGame_Hints: the first tick (interval 1000) types the lines and sets the display time, the second
// wipes them and stops the timer.
void tmrGame_Hints_Timer();
// Milliseconds the lines stay: 12000 for three lines, 9000 for two, 6000 for one.
int HintDisplayMs();
