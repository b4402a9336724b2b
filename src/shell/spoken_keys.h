#pragma once
// The speech keys, on every screen and in every window: F2 turns Speak on or off, F3 says the last
// announcement again, F4 reads the grid's row or column through the carried word, else through the
// focused word of the grid.

// True when the key was one of them (it is used up).
bool SpeechKeyDown(int keyCode, int focusedWord);
