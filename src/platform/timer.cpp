/*
 * Keeps every live timer in a process-wide registry: the constructor adds it and the destructor
 * removes it. The event loop calls FireIfDue with the clock's time, and NextTimerDueMs tells it
 * how long it may wait. running_ is set around the handler so a nested loop skips that timer.
 */
#include "platform/timer.h"

#include <algorithm>

#include "base/clock.h"

namespace platform {
namespace {
// A function-local static exists before the first Timer registers, whatever the order of static
// construction.
std::vector<Timer*>& Registry() {
    static std::vector<Timer*> timers;
    return timers;
}
}  // namespace

Timer::Timer(std::function<void()> onTick, int intervalMs)
    : onTick_(std::move(onTick)), interval_(intervalMs) {
    Registry().push_back(this);
}

Timer::~Timer() { std::erase(Registry(), this); }

void Timer::Restart() { dueMs_ = base::CurrentClock().NowMs() + interval_; }

void Timer::SetInterval(int ms) {
    interval_ = ms;
    Restart();
}

void Timer::SetEnabled(bool on) {
    if (on && !enabled_) Restart();
    enabled_ = on;
}

bool Timer::FireIfDue(double nowMs) {
    // Disabled timers, timers whose handler is still running and timers with no positive interval
    // never fire.
    if (!enabled_ || running_ || interval_ <= 0 || nowMs < dueMs_) return false;
    // The next due time counts from now, not from the old due time, so a late tick does not pile
    // up catch-up ticks. For example, with interval 200 and due 1000, a firing at 1350 sets due to
    // 1550. It is set before the handler runs, so a handler that calls SetInterval overrides it.
    dueMs_ = nowMs + interval_;
    if (!onTick_) return true;  // a tick nobody listens to
    running_ = true;
    onTick_();
    running_ = false;
    return true;
}

const std::vector<Timer*>& AllTimers() { return Registry(); }

double NextTimerDueMs() {
    double next = -1.0;
    for (const Timer* t : Registry()) {
        // These are the same conditions FireIfDue checks, so the wait never counts a timer that
        // could not fire.
        if (!t->Enabled() || t->Running() || t->Interval() <= 0) continue;
        // A negative next means none was found yet; it stays negative when no timer qualifies.
        if (next < 0 || t->DueMs() < next) next = t->DueMs();
    }
    return next;
}

}  // namespace platform
