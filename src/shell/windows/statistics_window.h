#pragma once
// The statistics window: the player's history read when the window opens, its figures per game type, the
// daily streak, and two plots (the last 30 levels, the best level score of each of the last 30 days).
#include <cstdint>

void OpenStatisticsWindow();
void StatisticsCommand(int32_t command);
