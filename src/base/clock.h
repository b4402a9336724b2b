#pragma once
// The one clock of the game. The real clock reads steady_clock; the virtual clock (tests) stands still
// until the program sleeps or waits, so whole sessions run in milliseconds and the same way every time.

namespace base {

class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds, with fractions, since an arbitrary start.
    virtual double NowMs() = 0;
    // Blocks (real) or moves time on (virtual).
    virtual void SleepMs(double ms) = 0;
    virtual bool IsVirtual() const = 0;
    // Whole seconds since local midnight, 0..86399: the wall clock's on the real clock, and on the virtual
    // clock its own milliseconds read as a time of day, so a replayed run draws the same numbers.
    virtual int SecondsOfDay() = 0;
};

Clock& CurrentClock();
void UseRealClock();
// Starts a fresh virtual clock at startMs.
void UseVirtualClock(double startMs = 0.0);

}  // namespace base
