#pragma once
// The orderly end.

// Saves the game in play, the hall of fame and the settings and releases the audio; then the event loop
// ends. Runs once: a close requested while it runs is ignored.
void Form_Unload();
// The display went away: the game in play, the hall of fame and the settings are kept as closing keeps
// them, touching nothing of the window.
void KeepEverythingOnDisplayLost();
