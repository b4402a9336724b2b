/*
 * Keeps a token count per client that is refilled from the elapsed time whenever Allow sees that
 * client, not by a timer. Refilled works out the capped level, and Allow takes one token under the
 * mutex. ForgetFullBuckets drops buckets that would read full anyway, and this loses nothing
 * because a new bucket starts full.
 */
#include "rate_limiter.h"

#include <algorithm>

RateLimiter::RateLimiter(double perSecond, double burst)
    : perSecond_(perSecond), burst_(std::max(burst, 1.0)) {}

double RateLimiter::Refilled(const Bucket& bucket, Clock::time_point now) const {
    const double elapsed = std::chrono::duration<double>(now - bucket.updated).count();
    // With burst 5 and perSecond 2, a bucket holding 0.5 tokens seen 0.3 s later holds 1.1. Allow
    // then admits the request and leaves 0.1.
    return std::min(burst_, bucket.tokens + std::max(elapsed, 0.0) * perSecond_);
}

void RateLimiter::ForgetFullBuckets(Clock::time_point now) {
    std::erase_if(buckets_, [&](const auto& entry) { return Refilled(entry.second, now) >= burst_; });
}

bool RateLimiter::Allow(const std::string& client, Clock::time_point now) {
    if (perSecond_ <= 0) return true;
    std::lock_guard lock(mutex_);
    if (buckets_.size() >= sweepAt_) {
        ForgetFullBuckets(now);
        // Sweeping again only once the table has doubled keeps the cost per request constant.
        sweepAt_ = std::max(kSweepThreshold, 2 * buckets_.size());
    }
    auto [it, added] = buckets_.try_emplace(client, Bucket{burst_, now});
    Bucket& bucket = it->second;
    bucket.tokens = Refilled(bucket, now);
    bucket.updated = now;
    if (bucket.tokens < 1.0) return false;
    bucket.tokens -= 1.0;
    return true;
}
