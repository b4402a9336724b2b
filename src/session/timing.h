#pragma once
// The game's millisecond clock and its blocking wait. Animations pace themselves with Wait; the screen
// flow stops every running wait at once through WaitAbort.
#include <cstdint>

#include "engine/flags.h"

inline Flag HasPerfCounter = kFalse;
inline std::int64_t TimerFrequency = 0;
// Number of Wait calls in progress (they nest when a wait lets events run).
inline std::int32_t WaitDepth = 0;
// While set, every wait returns at once.
inline Flag WaitAbort = kFalse;

void InitClock();
// Milliseconds with four decimals (whole milliseconds without the high-resolution counter).
double NowMs();
// Returns after ms milliseconds, or at once when WaitAbort is set. Sleeps between what is due, so it never
// burns a core; with allowEvents the window's events and timers run meanwhile, as they come.
void Wait(std::int32_t ms, bool allowEvents);
// Sleeps ms milliseconds on the game's clock, handling nothing meanwhile.
void SleepMs(double ms);
// The same as Wait, until the clock reads endMs: pacing against a step's own start without rounding.
void WaitUntil(double endMs, bool allowEvents);
