#pragma once
// The windows over a level in play: the summaries of a solved level, crossword or game (the figures the
// rules closed it with), the pause, and leaving the game.
#include <cstdint>

#include "engine/level_end.h"

void OpenLevelCompletedWindow(const LevelSummary& summary);
void LevelCompletedCommand(int32_t command);
void OpenSingleGameCompletedWindow(const LevelSummary& summary);
void SingleGameCompletedCommand(int32_t command);
// After level 100: its OK leads into leaving the game with nothing to continue.
void OpenFinalWindow(const LevelSummary& summary);
void FinalCommand(int32_t command);
void OpenGamePausedWindow();
void GamePausedCommand(int32_t command);
// "save game?"
void OpenSaveGameWindow();
void LeaveGameCommand(int32_t command);
// The game could not be saved on leaving; OK goes on leaving.
void OpenSaveFailedWindow();
void SaveFailedCommand(int32_t command);
// Leaving goes on after the game was saved: the hall of fame's name when the result earns a place, else
// the menu.
void GoOnLeaving();
// Slot 2, no key: "GAME PAUSED" while the game is suspended; Activate closes it.
void OpenSuspensionWindow();
