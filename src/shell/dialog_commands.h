#pragma once
// tmrForm_Buttons: every 50 ms, carries out the command of a clicked (or keyed) dialog button for the open
// window, selected by CurrentDialog: the next level, resuming play, options, paging the help, leaving and
// saving the game, the hall-of-fame name and upload.

// An upload to the Internet hall of fame is to be made (again) on the next tick.
inline bool UploadPending = false;

void tmrForm_Buttons_Timer();

// Leaving a window to go on playing: the board redrawn, the game timers as they were before it opened.
void ResumePlay();
// Leaving the play screen: covered, then the menu (or the hall of fame).
void BackToMenu(bool toHallOfFame);
