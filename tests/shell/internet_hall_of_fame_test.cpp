// The Internet hall of fame from the game's side, against the real korvane-hofd on a loopback port: the
// upload after the name window, the Internet tab, and what the player sees when the server is away.
#include <SDL.h>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/local_hof.h"
#include "halloffame/internet_hof.h"
#include "play/word_moves.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "shell/screen_buttons.h"
#include "shell/settings.h"
#include "shell/shell_fixture.h"
#include "support/test_http_server.h"
#include "window_kit/window_slots.h"

using testing_support::ShellTest;

namespace {

// Screen points for the play screen's leave button, the menu's hall-of-fame button and the
// Internet tab inside the hall of fame, the last given as a corner plus an offset into the button.
constexpr int kLeaveX = 222, kLeaveY = 497;
constexpr int kHallOfFameX = 653, kHallOfFameY = 421;
constexpr int kInternetTabX = 172 + 60, kInternetTabY = 518 + 16;

// True only when a TCP connect to the port on the loopback address succeeds; used to wait until
// the server listens.
bool Answers(int port) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(s);
    return ok;
}

// korvane-hofd as its own process, stopped with SIGTERM.
class HofServerProcess {
  public:
    // The listen and database strings are built before fork so the child can pass them to exec.
    // The child runs the server and exits with 127 if exec fails, so it never runs on into the
    // test. The parent polls up to 100 times 50 ms apart, about five seconds, and goes on whether
    // or not the server answered.
    HofServerProcess(int port, const std::filesystem::path& database) : port_(port) {
        const std::string listen = "127.0.0.1:" + std::to_string(port);
        pid_ = fork();
        if (pid_ == 0) {
            execl(KORVANE_HOFD_BINARY, "korvane-hofd", "--listen", listen.c_str(), "--db", database.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int i = 0; i < 100 && !Answers(port); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ~HofServerProcess() { Stop(); }
    // pid_ is set to -1 once the child is reaped, so calling Stop again, or the destructor after
    // an explicit Stop, does nothing; waitpid keeps the stopped server from lingering as a zombie.
    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    // The base URL matches the port the child was told to listen on.
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  private:
    int port_;
    pid_t pid_ = -1;
};

class InternetHallOfFame_ : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Each test gets its own server on a free port with its database in the test's temp home,
        // so no test sees another's uploads.
        server_ = std::make_unique<HofServerProcess>(testing_support::UnusedPort(), home_.Path() / "hof.db");
    }
    void TearDown() override {
        // The server is stopped first, before the base fixture's own teardown.
        server_.reset();
        ShellTest::TearDown();
    }
    void UseServer(const std::string& url) {
        Settings.HallOfFameServer = url;
        ApplySettings();
    }
    // A classic game left with a qualifying result; the name window is up.
    void FinishWithName(const std::string& name, int32_t score) {
        StartNewGame();
        Puzzle.Score = score;
        Settings.UploadResult = true;
        ClickAt(kLeaveX, kLeaveY, 3000);
        // Set while the leave question is open, just before leaving, so the leave sees a click
        // count high enough for the hall-of-fame offer.
        PlayClicks = 40;
        ClickWindowButton(kButtonLeaveGame, 5000);
        ASSERT_EQ(CurrentWindow(), WindowKey::HallOfFameName);
        // Twenty backspaces clear the default name the field opens with before the new name is
        // typed.
        for (int i = 0; i < 20; ++i) window_->Key(SDLK_BACKSPACE);
        window_->Type(name);
        window_->Advance(300);
        window_->Key(SDLK_RETURN);
        // Five seconds give the upload time to finish and its result window time to open.
        window_->Advance(5000);
    }

    std::unique_ptr<HofServerProcess> server_;
};

TEST_F(InternetHallOfFame_, AnUploadedResultAppearsOnTheInternetTab) {
    StartGame();
    UseServer(server_->Url());
    FinishWithName("Ann Lee", 2345);
    // A good upload ends in the success window, not straight in the menu.
    ASSERT_EQ(CurrentWindow(), WindowKey::HofSuccess);
    ASSERT_TRUE(WindowOpen(0));
    ClickWindowButton(kButtonOk, 4000);
    EXPECT_TRUE(InMenu);

    ClickAt(kHallOfFameX, kHallOfFameY, 4000);
    ASSERT_TRUE(InHallOfFame);
    ClickAt(kInternetTabX, kInternetTabY, 6000);
    EXPECT_FALSE(AnyWindowOpen());
    // The first entry of the first Internet table is the uploaded result, read back from the
    // server.
    EXPECT_EQ(TrimmedEntryName(InternetHallOfFame[0][0]), "Ann Lee");
    EXPECT_EQ(InternetHallOfFame[0][0].Score, 2345);
    // Index 1 of the screen buttons is the selected tab here, against index 0 for the local tab
    // after a failed download.
    EXPECT_TRUE(IsSet(ScreenButtons[1].Selected));
}

TEST_F(InternetHallOfFame_, WithoutTheServerTheErrorWindowsExplainAndTheGameGoesOn) {
    StartGame();
    UseServer(server_->Url());
    // Stopping the server after its address is applied makes every later upload and download fail
    // to connect.
    server_->Stop();
    FinishWithName("Bo", 999);
    ASSERT_EQ(CurrentWindow(), WindowKey::HofError);
    EXPECT_GT(WindowSprites[0].Y(), 147) << "the level header with TIME and SCORE stays in sight";
    EXPECT_TRUE(WindowShowsText("Unable to communicate with Korvane's Hall of Fame", 60, 90));
    EXPECT_TRUE(
        WindowShowsText("upload Hall of Fame results to the Internet. If you use a firewall", 60, 130));
    EXPECT_TRUE(WindowShowsText("Korvane access to the Internet.", 60, 170));
    EXPECT_EQ(TrimmedEntryName(HallOfFame.LocalHallOfFame[0][0]), "Bo") << "the local entry is kept";
    ClickWindowButton(kButtonTryAgain, 6000);
    EXPECT_EQ(CurrentWindow(), WindowKey::HofError) << "the retry uploads again without the name window";
    // Escape gives up the retry and returns to the menu with the local entry kept.
    window_->Key(SDLK_ESCAPE);
    window_->Advance(4000);
    EXPECT_TRUE(InMenu);

    ClickAt(kHallOfFameX, kHallOfFameY, 4000);
    ClickAt(kInternetTabX, kInternetTabY, 6000);
    // With the server gone, opening the Internet tab gives its own error window; confirming it
    // with Enter falls back to the local tab.
    ASSERT_EQ(CurrentWindow(), WindowKey::InternetError);
    EXPECT_TRUE(WindowShowsText("the Hall of Fame from the Internet. If you use a firewall or", 60, 130));
    window_->Key(SDLK_RETURN);
    window_->Advance(3000);
    EXPECT_FALSE(AnyWindowOpen());
    EXPECT_TRUE(IsSet(ScreenButtons[0].Selected)) << "back on the local tab";
}

}  // namespace
