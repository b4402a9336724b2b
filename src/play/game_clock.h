#pragma once
// The timed game's countdown and the time display beside the board (an infinity sign in other games); with
// the clock hidden the countdown runs undrawn.

// tmrTime's tick: one second off the timed game's clock, stopping at 00:00 (TimeMinutes becomes -1), then
// the game music's rotation.
void tmrTime_Timer();
void Draw_Time();
void Draw_Infinity(bool show);
