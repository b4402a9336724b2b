#pragma once
// The daily crossword's summary: the result, the streak of days, the line to share, and what follows.
#include <cstdint>
#include <string>

void OpenDailyCompletedWindow();
void DailyCompletedCommand(int32_t command);
// What the summary says as it opens.
std::string DailyCompletedText();
