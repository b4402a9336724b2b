#pragma once
// A token bucket per client address: a client may send `burst` requests at once and `perSecond` a second
// after that. Buckets that have filled up again are forgotten, so a flood of addresses cannot grow the
// table without bound.
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

class RateLimiter {
  public:
    using Clock = std::chrono::steady_clock;

    // perSecond <= 0 lets every request through.
    RateLimiter(double perSecond, double burst);

    bool Allow(const std::string& client, Clock::time_point now);

  private:
    struct Bucket {
        double tokens;
        Clock::time_point updated;
    };
    double Refilled(const Bucket& bucket, Clock::time_point now) const;
    void ForgetFullBuckets(Clock::time_point now);

    // Past this many tracked addresses the idle ones are swept out.
    static constexpr std::size_t kSweepThreshold = 10'000;

    double perSecond_;
    double burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    std::size_t sweepAt_ = kSweepThreshold;
};
