#pragma once
// Leaving a window: back to play with the board as it was, or off the play screen to the menu or the
// hall of fame.

// The board redrawn, the game timers as they were before the window opened.
void ResumePlay();
// The play screen covered, then the menu (or the hall of fame).
void BackToMenu(bool toHallOfFame);
