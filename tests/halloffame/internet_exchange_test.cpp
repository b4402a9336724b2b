// The connecting window in front of an Internet exchange stays up its minimum time and keeps answering the
// desktop meanwhile: a focus change that comes while it waits is handled then, not after it closes.
#include "shell/internet_exchange.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "base/clock.h"
#include "shell/settings.h"
#include "shell/shell_fixture.h"
#include "support/test_http_server.h"

namespace {

using testing_support::HttpAnswer;
using testing_support::ShellTest;
using testing_support::TestHttpServer;

class InternetExchange_ : public ShellTest {};

TEST_F(InternetExchange_, AFocusChangeDuringTheMinimumDisplayIsHandledAtOnce) {
    StartGame();
    // A quick outcome: an answer that is no hall of fame, so the window waits out its minimum time.
    TestHttpServer server(TestHttpServer::Behaviour::Answer, HttpAnswer(200, "nothing"));
    Settings.HallOfFameServer = server.Url();
    ApplySettings();
    // The minimum time is real time here, so that the desktop can speak while the window waits.
    base::UseRealClock();
    std::thread desktop([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        window_->Focus(false);
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(FetchTablesBehindConnectingWindow());
    const auto shown = std::chrono::steady_clock::now() - start;
    desktop.join();
    base::UseVirtualClock(1000.0);
    EXPECT_GE(shown, std::chrono::milliseconds(1500));
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT), 0)
        << "the focus change was still waiting when the window closed";
}

}  // namespace
