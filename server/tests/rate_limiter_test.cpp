/*
 * Tests a per-address token bucket. The first constructor argument is the refill per second and
 * the second is the burst. Every address gets its own bucket, and idle addresses can be swept
 * without freeing a busy one. Times are passed in explicitly, so no test sleeps.
 */
#include "rate_limiter.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(RateLimiter, BurstThenTheRefillRatePerAddress) {
    RateLimiter limiter(2.0, 3.0);
    const auto start = RateLimiter::Clock::now();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow("10.0.0.1", start));
    EXPECT_FALSE(limiter.Allow("10.0.0.1", start));
    EXPECT_TRUE(limiter.Allow("10.0.0.2", start)) << "another address has its own bucket";
    // At 2 tokens per second, 400 ms brings back only 0.8 of a token, while 500 ms brings back a
    // whole one.
    EXPECT_FALSE(limiter.Allow("10.0.0.1", start + 400ms));
    EXPECT_TRUE(limiter.Allow("10.0.0.1", start + 500ms));
    EXPECT_FALSE(limiter.Allow("10.0.0.1", start + 500ms));
    // A long pause refills only up to the burst.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow("10.0.0.1", start + 60s));
    EXPECT_FALSE(limiter.Allow("10.0.0.1", start + 60s));
}

TEST(RateLimiter, SweepingIdleAddressesKeepsTheBusyOnes) {
    RateLimiter limiter(1.0, 1.0);
    const auto start = RateLimiter::Clock::now();
    for (int i = 0; i < 30'000; ++i) limiter.Allow("10.1." + std::to_string(i), start);
    EXPECT_TRUE(limiter.Allow("flooder", start + 50s));
    // Enough new addresses to sweep again while the flooder's bucket is still empty.
    for (int i = 0; i < 20'000; ++i) limiter.Allow("10.2." + std::to_string(i), start + 50s);
    EXPECT_FALSE(limiter.Allow("flooder", start + 50s));
    EXPECT_TRUE(limiter.Allow("10.1.0", start + 50s)) << "an idle address starts with a full bucket";
}

// A refill rate of 0 turns limiting off instead of refusing every request.
TEST(RateLimiter, ZeroRateLetsEverythingThrough) {
    RateLimiter limiter(0.0, 1.0);
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(limiter.Allow("a", RateLimiter::Clock::now()));
}

}  // namespace
