// The days' maxima: each built once, on the builder's thread, however many requests ask at once; only
// today's and yesterday's kept as the clock moves on.
#include "daily_maximums.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr int64_t kToday = 20'000;

struct CountingRule {
    std::atomic<int> calls = 0;
    std::atomic<std::thread::id> thread;
    DailyMaximums::Rule Rule() {
        return [this](int64_t day) {
            ++calls;
            thread = std::this_thread::get_id();
            std::this_thread::sleep_for(20ms);  // long enough for every asker to arrive meanwhile
            return static_cast<int32_t>(day % 1000);
        };
    }
};

TEST(DailyMaximums, EachDayIsBuiltOnceOffTheAskingThreads) {
    CountingRule rule;
    DailyMaximums maximums(rule.Rule(), [] { return kToday * 86400 + 100; });
    EXPECT_EQ(maximums.Today(), kToday);
    std::vector<std::thread> askers;
    std::atomic<int> right = 0;
    for (int i = 0; i < 8; ++i)
        askers.emplace_back([&, i] {
            const int64_t day = kToday - i % 2;
            if (maximums.Of(day, DailyMaximums::Clock::now() + 5s) == day % 1000) ++right;
        });
    for (std::thread& asker : askers) {
        EXPECT_NE(asker.get_id(), rule.thread.load());
        asker.join();
    }
    EXPECT_EQ(right, 8);
    EXPECT_EQ(rule.calls, 2);
    EXPECT_EQ(maximums.Of(kToday, DailyMaximums::Clock::now()), kToday % 1000);  // kept: no wait, no build
    EXPECT_EQ(rule.calls, 2);
}

TEST(DailyMaximums, ADayNoLongerTakenIsForgotten) {
    CountingRule rule;
    std::atomic<int64_t> now = kToday * 86400;
    DailyMaximums maximums(rule.Rule(), [&now] { return now.load(); });
    ASSERT_TRUE(maximums.Of(kToday - 1, DailyMaximums::Clock::now() + 5s));
    EXPECT_TRUE(maximums.Of(kToday - 1, DailyMaximums::Clock::now()));  // kept
    now += 86400;  // what was yesterday is two days ago now
    ASSERT_TRUE(maximums.Of(kToday + 1, DailyMaximums::Clock::now() + 5s));
    EXPECT_EQ(rule.calls, 2);
    EXPECT_FALSE(maximums.Of(kToday - 1, DailyMaximums::Clock::now()));
}

}  // namespace
