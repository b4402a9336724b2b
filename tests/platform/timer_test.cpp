// Window timers on the virtual clock.
#include "platform/timer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/event_loop.h"
#include "session/timing.h"
#include "support/game_window.h"

// Ticks fall at whole multiples of the interval after enabling, on the virtual clock; SetInterval,
// even with an unchanged value, restarts the count from that moment.
TEST(Timer, FiresEveryIntervalWhileEnabledAndRestartsOnNewInterval) {
    testing_support::GameWindow window;
    std::vector<double> ticks;
    platform::Timer timer([&] { ticks.push_back(NowMs()); });
    timer.SetInterval(100);
    window.Advance(500);
    EXPECT_TRUE(ticks.empty()) << "timers start disabled";
    timer.SetEnabled(true);
    const double start = NowMs();
    window.Advance(350);
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_DOUBLE_EQ(ticks[0] - start, 100.0);
    EXPECT_DOUBLE_EQ(ticks[2] - start, 300.0);
    // Setting the interval restarts the count from now.
    timer.SetInterval(100);
    const double restarted = NowMs();
    window.Advance(99);
    EXPECT_EQ(ticks.size(), 3u);
    window.Advance(1);
    ASSERT_EQ(ticks.size(), 4u);
    EXPECT_DOUBLE_EQ(ticks[3] - restarted, 100.0);
    timer.SetEnabled(false);
    window.Advance(1000);
    EXPECT_EQ(ticks.size(), 4u);
}

TEST(Timer, HandlerIsNeverReentered) {
    testing_support::GameWindow window;
    int depth = 0, maxDepth = 0, calls = 0;
    // The handler waits 250 ms, five intervals, while letting timers run; maxDepth 1 shows the
    // timer never fires into its own running handler, and three or more calls show it fires again
    // once the handler returns.
    platform::Timer timer([&] {
        ++calls;
        maxDepth = std::max(maxDepth, ++depth);
        Wait(250, true);  // lets events and timers run, itself included
        --depth;
    });
    timer.SetInterval(50);
    timer.SetEnabled(true);
    window.Advance(1000);
    EXPECT_EQ(maxDepth, 1);
    EXPECT_GE(calls, 3);
}

// An enabled timer with no handler must not hold up Advance: the virtual clock still moves exactly
// 1000 ms.
TEST(Timer, EnabledTimerWithoutHandlerDoesNotStallTheLoop) {
    testing_support::GameWindow window;
    platform::Timer silent;
    silent.SetInterval(200);
    silent.SetEnabled(true);
    const double start = NowMs();
    window.Advance(1000);
    EXPECT_DOUBLE_EQ(NowMs() - start, 1000.0);
}
