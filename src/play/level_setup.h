#pragma once
// A level on the play screen: the framed empty board, the generated crossword, its bonus words and help
// letters, the sorted word list, the counters, and the play timers.

#include "play/play_state.h"

// Builds a fresh level from the current game's parameters (the level table for classic and timed games).
// Returns 0.
int Start_New_Level();
// Puts a restored saved game back on the screen and restarts its timers (the hints are not shown again).
void Continue_on_Level();
// Marks the level's start on the clock and in the click count, for the player's history.
void StartLevelTally();

void DrawEmptyBoard();
void RedrawBoard();
