// Waits on the virtual clock: nesting, abort, and events let through.
#include "session/timing.h"

#include <gtest/gtest.h>

#include "base/clock.h"
#include "platform/timer.h"
#include "support/game_window.h"

TEST(Timing, AbortedWaitReturnsAtOnceWithoutCounting) {
    testing_support::GameWindow window;
    WaitAbort = kTrue;
    const double start = NowMs();
    Wait(50, false);
    EXPECT_EQ(NowMs(), start);
    EXPECT_EQ(WaitDepth, 0);
    WaitAbort = kFalse;
    Wait(50, false);
    EXPECT_GE(NowMs() - start, 50.0);
    EXPECT_LT(NowMs() - start, 52.0) << "the wait sleeps at most 1 ms past its end";
}

TEST(Timing, NestedWaitsCountDepthAndAbortEndsThemAll) {
    testing_support::GameWindow window;
    int depthSeenInside = -1;
    double innerEnd = 0;
    // Fires at 10 ms inside the outer wait and starts a 30 ms wait of its own, so the inner wait
    // ends at least 40 ms after start.
    platform::Timer nested([&] {
        depthSeenInside = WaitDepth;
        Wait(30, true);
        innerEnd = NowMs();
    });
    nested.SetInterval(10);
    nested.SetEnabled(true);
    const double start = NowMs();
    // Fires at 15 ms, during the inner wait, and turns the nested timer off so it fires no more.
    platform::Timer stopper([&] { nested.SetEnabled(false); });
    stopper.SetInterval(15);
    stopper.SetEnabled(true);
    Wait(100, true);
    EXPECT_EQ(depthSeenInside, 1) << "the timer ran inside the outer wait";
    EXPECT_GE(innerEnd - start, 40.0);
    EXPECT_EQ(WaitDepth, 0);

    // A handler that aborts ends the outer wait early.
    platform::Timer aborter([&] { WaitAbort = kTrue; });
    aborter.SetInterval(20);
    aborter.SetEnabled(true);
    const double before = NowMs();
    Wait(1000, true);
    EXPECT_LT(NowMs() - before, 25.0);
    EXPECT_EQ(WaitDepth, 0);
    WaitAbort = kFalse;
}

TEST(Timing, WithoutHighResolutionCounterTimeIsWholeMilliseconds) {
    testing_support::GameWindow window;
    // Sleeping 0.6 ms makes the high-resolution time fractional. With HasPerfCounter cleared,
    // NowMs drops to whole milliseconds and Wait still lasts the full 20.
    base::CurrentClock().SleepMs(0.6);
    EXPECT_NE(NowMs(), static_cast<double>(static_cast<long long>(NowMs())));
    HasPerfCounter = kFalse;
    EXPECT_EQ(NowMs(), static_cast<double>(static_cast<long long>(NowMs())));
    const double start = NowMs();
    Wait(20, false);
    EXPECT_GE(NowMs() - start, 20.0);
    InitClock();
}
