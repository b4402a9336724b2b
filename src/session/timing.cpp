#include "session/timing.h"

#include <algorithm>
#include <cmath>

#include "base/clock.h"
#include "platform/event_loop.h"

void InitClock() {
    // steady_clock is always there; its resolution is far below a microsecond.
    HasPerfCounter = kTrue;
    TimerFrequency = 10'000'000;
}

double NowMs() {
    const double ms = platform::CurrentClock().NowMs();
    if (!IsSet(HasPerfCounter)) return std::floor(ms);
    return std::round(ms * 10000.0) / 10000.0;
}

namespace {

void WaitLoop(double endMs, bool allowEvents) {
    platform::Clock& clock = platform::CurrentClock();
    while (true) {
        const double now = NowMs();
        if (now >= endMs || IsSet(WaitAbort)) break;
        if (allowEvents) {
            platform::DoEvents();
        } else {
            platform::PresentPending();
        }
        clock.SleepMs(std::min(1.0, std::max(0.0, endMs - NowMs())));
    }
}

}  // namespace

void Wait(std::int32_t ms, bool allowEvents) {
    if (IsSet(WaitAbort)) return;
    ++WaitDepth;
    WaitLoop(std::nearbyint(NowMs()) + ms, allowEvents);
    --WaitDepth;
}

void WaitUntil(double endMs, bool allowEvents) {
    if (IsSet(WaitAbort)) return;
    ++WaitDepth;
    WaitLoop(endMs, allowEvents);
    --WaitDepth;
}

void SleepMs(double ms) { platform::CurrentClock().SleepMs(ms); }
