#pragma once
// The one clock of the game. The real clock reads steady_clock; the virtual clock (tests) stands still
// until the program sleeps or waits, so whole sessions run in milliseconds and the same way every time.

#include <cstdint>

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
    // Seconds since 1970-01-01T00:00:00Z: the system's on the real clock; on the virtual clock a fixed
    // start moved on by its milliseconds, so a test can cross UTC midnight by waiting.
    virtual int64_t UtcSeconds() = 0;
};

Clock& CurrentClock();
void UseRealClock();
// The UTC time a virtual clock reads at its 0 ms: 2026-12-14T00:00:00Z.
inline constexpr int64_t kVirtualUtcEpoch = 1797206400;
// Starts a fresh virtual clock at startMs; at 0 ms its UTC time is utcAtZero.
void UseVirtualClock(double startMs = 0.0, int64_t utcAtZero = kVirtualUtcEpoch);

}  // namespace base
