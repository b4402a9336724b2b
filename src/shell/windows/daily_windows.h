#pragma once
// The daily crossword's windows: its summary (the result, the streak of days, the line to share), the offer
// to send the result to the day's Internet table, the table itself, and the table's refusal.
#include <cstdint>

void OpenDailyCompletedWindow();
void DailyCompletedCommand(int32_t command);
void OpenDailyUploadWindow();
void DailyUploadCommand(int32_t command);
void OpenDailyTableWindow();
void DailyTableCommand(int32_t command);
void OpenDailyRefusedWindow();
void DailyRefusedCommand(int32_t command);
