#pragma once
// The two exchanges with the Internet hall of fame, each behind the connecting window: it stays up at least
// 1.5 s, focus changes do not suspend the game meanwhile, and the window keeps answering the desktop while
// the server is reached.
#include <string>

#include "engine/history_file.h"
#include "halloffame/daily_table.h"

// Posts HallOfFameName, Score, GameType and Level. True when the server took the result.
bool UploadResultBehindConnectingWindow();
// Fetches both Internet tables into InternetHallOfFame. True when they arrived whole.
bool FetchTablesBehindConnectingWindow();

// The daily crossword's result of date (YYYY-MM-DD) under the hall-of-fame name, and the date's table with
// that name's place.
DailyUploadAnswer UploadDailyBehindConnectingWindow(const std::string& date, const HistoryLine& result);
DailyTableAnswer FetchDailyTableBehindConnectingWindow(const std::string& date);
