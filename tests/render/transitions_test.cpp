// The full-screen transitions on the virtual clock.
#include "render/transitions.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/window.h"
#include "session/screen_state.h"
#include "session/timing.h"
#include "support/game_window.h"

namespace {

// A source whose every column has its own colour, with a distinct curtain colour in column 0.
platform::Canvas StripedSource() {
    platform::Canvas source;
    source.Create(800, 600);
    for (int x = 0; x < 800; ++x)
        source.Fill({x, 0, 1, 600},
                    platform::Rgb(10, static_cast<uint8_t>(x % 256), static_cast<uint8_t>(x / 256 + 1)));
    return source;
}

bool WindowShows(const platform::Canvas& source) {
    platform::Window& window = platform::MainWindow();
    for (int x = 0; x < 800; ++x) {
        for (int y : {0, 333, 599}) {
            if (window.Screen().GetPixel(x, y) != source.GetPixel(x, y)) return false;
            if (window.Persistent().GetPixel(x, y) != source.GetPixel(x, y)) return false;
        }
    }
    return true;
}

}  // namespace

TEST(Transitions, RevealTakes400StepsAndCoverClosesFully) {
    testing_support::GameWindow window;
    const platform::Canvas source = StripedSource();
    CurtainColumn.CreateAtSize(1, 600);
    CurtainColumn.hDC().FillAll(platform::Rgb(1, 2, 3));

    double start = NowMs();
    RevealScreen(source, 9);
    EXPECT_GE(NowMs() - start, 400 * 9.0);
    EXPECT_LT(NowMs() - start, 400 * 9.0 + 5);
    EXPECT_TRUE(WindowShows(source));

    CoverScreen(source, 4);
    for (int x : {0, 1, 26, 27, 399, 400, 401, 772, 799}) {
        EXPECT_EQ(platform::MainWindow().Screen().GetPixel(x, 300), platform::Rgb(1, 2, 3)) << x;
        EXPECT_EQ(platform::MainWindow().Persistent().GetPixel(x, 300), platform::Rgb(1, 2, 3)) << x;
    }
    RevealScreen(source, 3);
    EXPECT_TRUE(WindowShows(source)) << "cover then reveal leaves the picture whole";
}

TEST(Transitions, ReducedMotionCutsToTheLastStep) {
    testing_support::GameWindow window;
    const platform::Canvas source = StripedSource();
    CurtainColumn.CreateAtSize(1, 600);
    CurtainColumn.hDC().FillAll(platform::Rgb(1, 2, 3));
    struct Reduced {
        Reduced() { Screens().ReduceMotion = true; }
        ~Reduced() { Screens().ReduceMotion = false; }
    } reduced;

    const double start = NowMs();
    RevealScreen(source, 9);
    EXPECT_TRUE(WindowShows(source));
    CoverScreen(source, 4);
    EXPECT_LT(NowMs() - start, 5.0) << "no step is waited for";
    for (int x : {0, 27, 399, 400, 772, 799}) {
        EXPECT_EQ(platform::MainWindow().Screen().GetPixel(x, 300), platform::Rgb(1, 2, 3)) << x;
        EXPECT_EQ(platform::MainWindow().Persistent().GetPixel(x, 300), platform::Rgb(1, 2, 3)) << x;
    }
}

// Drawing a run of steps at once, as a transition does between two pictures the display can show, leaves
// the same picture as drawing each of them in turn.
TEST(Transitions, StepsDrawnTogetherLeaveThePictureOfEachInTurn) {
    const platform::Canvas source = StripedSource();
    platform::Canvas curtain;
    curtain.Create(1, 600);
    curtain.FillAll(platform::Rgb(1, 2, 3));
    const auto drawInRuns = [&](bool reveal, int run) {
        platform::Canvas dest;
        dest.Create(800, 600);
        dest.FillAll(platform::Rgb(200, 100, 50));
        for (int first = 0; first < 400; first += run) {
            const int last = std::min(399, first + run - 1);
            if (reveal) {
                DrawRevealSteps(dest, source, first, last);
            } else {
                DrawCoverSteps(dest, source, curtain, first, last);
            }
            // Each picture the display could show is the one of its last step.
            platform::Canvas single;
            single.Create(800, 600);
            single.FillAll(platform::Rgb(200, 100, 50));
            for (int step = 0; step <= last; ++step) {
                if (reveal) {
                    DrawRevealSteps(single, source, step, step);
                } else {
                    DrawCoverSteps(single, source, curtain, step, step);
                }
            }
            for (int x = 0; x < 800; ++x)
                if (dest.GetPixel(x, 300) != single.GetPixel(x, 300)) return last * 1000 + x;
        }
        return -1;
    };
    for (bool reveal : {true, false}) {
        for (int run : {2, 3, 5, 26, 28, 400}) {
            EXPECT_EQ(drawInRuns(reveal, run), -1) << (reveal ? "reveal" : "cover") << " in runs of " << run;
        }
    }
}

TEST(Transitions, AbortShowsTheWholePictureWithoutWaiting) {
    testing_support::GameWindow window;
    const platform::Canvas source = StripedSource();
    WaitAbort = kTrue;
    const double start = NowMs();
    RevealScreen(source, 9);
    EXPECT_EQ(NowMs(), start);
    EXPECT_TRUE(WindowShows(source));
    WaitAbort = kFalse;
}

// A transition keeps its 400 steps and its pace, but the display gets no more pictures than it can show
// (one per refresh, 60 a second, where the dummy display reports no rate), and the last step's picture is
// shown too.
TEST(Transitions, PresentAtMostOncePerDisplayRefresh) {
    testing_support::GameWindow window;
    const platform::Canvas source = StripedSource();
    CurtainColumn.CreateAtSize(1, 600);
    CurtainColumn.hDC().FillAll(platform::Rgb(1, 2, 3));
    platform::Window& main = platform::MainWindow();
    struct Case {
        bool reveal;
        int msPerStep;
    };
    for (const Case c : {Case{true, 9}, Case{false, 4}, Case{true, 3}}) {
        const long before = main.Presents();
        const double start = NowMs();
        if (c.reveal) {
            RevealScreen(source, c.msPerStep);
        } else {
            CoverScreen(source, c.msPerStep);
        }
        const double took = NowMs() - start;
        EXPECT_GE(took, 400.0 * c.msPerStep);
        EXPECT_LT(took, 400.0 * c.msPerStep + 5);
        window.Advance(20);
        EXPECT_LE(main.Presents() - before, static_cast<long>(took / (1000.0 / 60.0)) + 2) << c.msPerStep;
        // Waits poll each millisecond, so a refresh may come up to one late: still over 50 a second.
        EXPECT_GE(main.Presents() - before, static_cast<long>(took / (1000.0 / 50.0))) << c.msPerStep;
        EXPECT_FALSE(main.Screen().HasChanges()) << "the last picture waits for nothing";
    }
}
