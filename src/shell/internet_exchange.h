#pragma once
// The two exchanges with the Internet hall of fame, each behind the connecting window: it stays up at least
// 1.5 s, focus changes do not suspend the game meanwhile, and the window keeps answering the desktop while
// the server is reached.

// Posts HallOfFameName, Score, GameType and Level. True when the server took the result.
bool UploadResultBehindConnectingWindow();
// Fetches both Internet tables into InternetHallOfFame. True when they arrived whole.
bool FetchTablesBehindConnectingWindow();
