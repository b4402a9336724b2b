#pragma once
// Program-wide state back to how a fresh start finds it, in one place: the game in progress and its
// random generator, the screen and input flags, settings, timers and audio. Loaded content (word list,
// level table, pictures, fonts, the hall of fame) stays. The test fixtures start from here.
void ResetGameState();
