#pragma once
// The deferred-action dispatcher: input handlers and game events only mark what happened and start
// tmrWait; its tick freezes play, waits until no Wait loop runs, and then changes screen, opens a window,
// suspends the game or ends the program. One action per dispatch.

void tmrWait_Timer();

// Suspension when the window loses the focus (Activate undoes it).
void SuspendGame();
