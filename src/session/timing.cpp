#include "session/timing.h"

#include <algorithm>
#include <cmath>

#include "base/clock.h"
#include "platform/event_loop.h"
#include "platform/window.h"

void InitClock() {
    // steady_clock is always there; its resolution is far below a microsecond.
    HasPerfCounter = kTrue;
    TimerFrequency = 10'000'000;
}

double NowMs() {
    const double ms = base::CurrentClock().NowMs();
    if (!IsSet(HasPerfCounter)) return std::floor(ms);
    return std::round(ms * 10000.0) / 10000.0;
}

namespace {

// A wait with input sleeps in the event loop's wait until input, a timer or the next picture is due. A
// wait without input has only the next picture to show and the system to answer, so it sleeps until
// either is due.
constexpr double kAnswerSystemMs = 50.0;

void WaitLoop(double endMs, bool allowEvents) {
    base::Clock& clock = base::CurrentClock();
    while (true) {
        if (NowMs() >= endMs || IsSet(WaitAbort)) break;
        if (allowEvents) {
            platform::DoEvents();
            if (IsSet(WaitAbort)) break;
            platform::SleepUntilNext(std::max(0.0, endMs - NowMs()));
        } else {
            platform::PresentPending();
            const double presentDue = platform::MainWindow().MsUntilPresentDue();
            const double sleepMs = presentDue > 0.0 ? std::min(presentDue, kAnswerSystemMs) : kAnswerSystemMs;
            clock.SleepMs(std::min(sleepMs, std::max(0.0, endMs - NowMs())));
        }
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

void SleepMs(double ms) { base::CurrentClock().SleepMs(ms); }
