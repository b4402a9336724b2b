#pragma once
// The daily crossword's summary: the result, the streak of days, the line to share, and what follows.
#include <cstdint>

void OpenDailyCompletedWindow();
void DailyCompletedCommand(int32_t command);
