#pragma once
// Window timers: created disabled, fired from the event loop while enabled, every Interval milliseconds.
// A timer's handler is never re-entered while it runs (a nested event loop skips it).
#include <functional>
#include <vector>

namespace platform {

class Timer {
  public:
    explicit Timer(std::function<void()> onTick = {}, int intervalMs = 0);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void SetHandler(std::function<void()> onTick) { onTick_ = std::move(onTick); }

    int Interval() const { return interval_; }
    // Restarts the count.
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    // Enabling a disabled timer starts its count anew.
    void SetEnabled(bool on);
    bool Running() const { return running_; }

    // Milliseconds of the clock at which it fires next (only meaningful while enabled).
    double DueMs() const { return dueMs_; }

    // Called by the event loop: fires the handler when due. Returns whether it fired.
    bool FireIfDue(double nowMs);

  private:
    void Restart();

    std::function<void()> onTick_;
    int interval_;
    bool enabled_ = false;
    bool running_ = false;
    double dueMs_ = 0.0;
};

// Every live timer, in creation order; and the earliest due time of the enabled ones (or a negative value).
const std::vector<Timer*>& AllTimers();
double NextTimerDueMs();

}  // namespace platform
