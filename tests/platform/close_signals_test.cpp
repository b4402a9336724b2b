// A logout, a closed terminal or Ctrl+C closes the game as its close button does.
#include "platform/close_signals.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "support/game_window.h"

namespace {

class ClosingForm : public platform::FormEvents {
  public:
    int closes = 0;
    void CloseRequested() override { ++closes; }
};

// The close arrives from the watcher thread: waits for it in real time.
void WaitForCloses(const ClosingForm& form, int closes, testing_support::GameWindow& window) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (form.closes < closes && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        window.Advance(1);
    }
}

bool SameHandler(int signal, const struct sigaction& expected) {
    struct sigaction now {};
    sigaction(signal, nullptr, &now);
    return now.sa_handler == expected.sa_handler;
}

}  // namespace

TEST(CloseSignals, EachClosingSignalBecomesOneCloseAndTheOldHandlersComeBack) {
    ClosingForm form;
    testing_support::GameWindow window(&form);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction before {};
        sigaction(signal, nullptr, &before);
        {
            const platform::CloseSignals closeSignals;
            form.closes = 0;
            ASSERT_EQ(raise(signal), 0);
            WaitForCloses(form, 1, window);
            EXPECT_EQ(form.closes, 1) << "signal " << signal;
            // A second signal while the game closes is one more close request, nothing worse.
            ASSERT_EQ(raise(signal), 0);
            WaitForCloses(form, 2, window);
            EXPECT_EQ(form.closes, 2) << "signal " << signal;
        }
        EXPECT_TRUE(SameHandler(signal, before)) << "signal " << signal;
    }
}
