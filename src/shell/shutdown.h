#pragma once
// The orderly end.

// Saves the hall of fame and the settings and releases the audio; then the event loop ends.
void Form_Unload();
