#pragma once
// The orderly end.

// Saves the game in play, the hall of fame and the settings and releases the audio; then the event loop
// ends. Runs once: a close requested while it runs is ignored.
void Form_Unload();
