// A logout, a closed terminal or Ctrl+C closes the game as its close button does, and never cuts a save
// short.
#include "platform/close_signals.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "base/atomic_file.h"
#include "support/game_window.h"
#include "support/temp_dir.h"

namespace {

// Counts close requests. This is the only thing the signal path should cause.
class ClosingForm : public platform::FormEvents {
  public:
    int closes = 0;
    void CloseRequested() override { ++closes; }
};

// The close arrives from the watcher thread: waits for it in real time.
void WaitForCloses(const ClosingForm& form, int closes, testing_support::GameWindow& window) {
    // Gives the watcher thread up to five seconds. Advance(1) on each pass pumps the window so
    // that the close can reach the form.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (form.closes < closes && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        window.Advance(1);
    }
}

// Compares only sa_handler, the field the handlers restore.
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
        // Records the handler in force before CloseSignals exists. Leaving the inner scope must
        // bring it back.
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

TEST(CloseSignals, SignalsDuringASaveNeitherStopNorTearIt) {
    testing_support::TempDir dir;
    const std::filesystem::path file = dir.Path() / "classic.dat";
    // Lives for the whole test, so the flood of SIGTERM reaches its handler instead of ending the
    // process.
    const platform::CloseSignals closeSignals;
    std::atomic<bool> saving{true};
    // Sends SIGTERM to the process every 200 microseconds until all saves are done.
    std::thread sender([&] {
        while (saving) {
            kill(getpid(), SIGTERM);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    bool allSaved = true;
    for (int n = 0; n < 30; ++n) {
        // Each save writes 256 KiB of one letter, cycling from a to z. A stopped, torn or stale
        // write then fails the comparison that follows.
        const std::string bytes(256 * 1024, static_cast<char>('a' + n % 26));
        // The write is evaluated before allSaved, so every save runs even after one fails.
        allSaved = base::WriteFileAtomically(file, bytes) && allSaved;
        std::ifstream in(file, std::ios::binary);
        EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == bytes) << "save " << n;
    }
    saving = false;
    sender.join();
    EXPECT_TRUE(allSaved);
}
