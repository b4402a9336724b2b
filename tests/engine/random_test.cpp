#include "engine/random.h"

#include <gtest/gtest.h>

#include <array>

#include "base/clock.h"

namespace {

std::array<double, 4> Draws() {
    Random random(ClockSeed());
    return {random.Next(), random.Next(), random.Next(), random.Next()};
}

}  // namespace

// A level's seed comes from the platform clock, so a run on the virtual clock draws the same numbers
// every time, and a later start on the same clock draws others.
TEST(RandomSeed, ComesFromThePlatformClock) {
    base::UseVirtualClock(3'600'500.0);
    EXPECT_EQ(base::CurrentClock().SecondsOfDay(), 3600);
    const auto first = Draws();
    base::UseVirtualClock(3'600'500.0);
    EXPECT_EQ(Draws(), first);

    base::CurrentClock().SleepMs(1000.0);
    EXPECT_NE(Draws(), first);

    base::CurrentClock().SleepMs(86'400'000.0);  // a day later: the same time of day
    EXPECT_EQ(base::CurrentClock().SecondsOfDay(), 3601);
    base::UseRealClock();
}
