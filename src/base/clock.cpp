/*
 * Current holds the one active clock, a real one until a Use call replaces it. Replacing it
 * destroys the previous clock, so a reference from CurrentClock is good only until the next Use
 * call. The real clock counts from its own creation, the virtual one only what SleepMs adds to its
 * start.
 */
#include "base/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>
#include <thread>

#include "base/utc_time.h"

namespace base {
namespace {

constexpr double kSecondsPerDay = 86400.0;

class RealClock final : public Clock {
  public:
    double NowMs() override {
        const auto elapsed = std::chrono::steady_clock::now() - start_;
        return std::chrono::duration<double, std::milli>(elapsed).count();
    }
    void SleepMs(double ms) override {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
    }
    bool IsVirtual() const override { return false; }
    int SecondsOfDay() override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    }
    int64_t UtcSeconds() override { return UtcNow(); }

  private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class VirtualClock final : public Clock {
  public:
    VirtualClock(double startMs, int64_t utcAtZero) : now_(startMs), utcAtZero_(utcAtZero) {}
    double NowMs() override { return now_; }
    void SleepMs(double ms) override {
        // A sleep of zero or less leaves the time unchanged, so virtual time never runs backwards.
        if (ms > 0) now_ += ms;
    }
    bool IsVirtual() const override { return true; }
    int SecondsOfDay() override {
        // For example, 90,061,500 ms is 90,061 whole seconds, which leaves 3,661 after one day's
        // 86,400, read as 01:01:01.
        return static_cast<int>(std::fmod(std::floor(now_ / 1000.0), kSecondsPerDay));
    }
    int64_t UtcSeconds() override { return utcAtZero_ + static_cast<int64_t>(std::floor(now_ / 1000.0)); }

  private:
    double now_;
    int64_t utcAtZero_;
};

std::unique_ptr<Clock>& Current() {
    static std::unique_ptr<Clock> clock = std::make_unique<RealClock>();
    return clock;
}

}  // namespace

Clock& CurrentClock() { return *Current(); }

void UseRealClock() { Current() = std::make_unique<RealClock>(); }

void UseVirtualClock(double startMs, int64_t utcAtZero) {
    Current() = std::make_unique<VirtualClock>(startMs, utcAtZero);
}

}  // namespace base
