#pragma once
#include "shell/shell_state.h"
// From the program's first instruction to the menu.
#include <cstdint>

// Every form timer to its tick handler; start-up does this first.
void BindTimers();

void Form_Initialize();
// Ends with the menu on screen and input enabled; false, at once, when no window could be opened (no
// display to open it on).
bool Form_Load();

// Draws the next frame of the loading animation when 150 ms have passed, or at once when forced; start-up
// installs it behind Update_Loading_Game_Status.
void ShowLoadingProgress(bool force);
