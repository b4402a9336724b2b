// The hall-of-fame page in a real browser: Debian's chromium, headless, loads it from a running server
// and the rendered document is checked. Skipped only where chromium is not installed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "hofd_fixture.h"

extern char** environ;

namespace {

using hofd_test::Post;
using hofd_test::RunningServer;
using hofd_test::TempFolder;
using hofd_test::UnlimitedOptions;
using hofd_test::UploadForm;

constexpr const char* kChromium = "/usr/bin/chromium";

std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs chromium on `url` with a fresh profile; returns false when it did not finish within a minute.
bool DumpDom(const std::string& url, const std::filesystem::path& folder, std::string& dom,
             std::string& log) {
    const std::filesystem::path out = folder / "dom.html";
    const std::filesystem::path err = folder / "chromium.log";
    std::vector<std::string> arguments = {
        kChromium, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync",
        "--user-data-dir=" + (folder / "profile").string(),
        // Console messages (a script error, a refused resource) go to the log as ":CONSOLE" lines.
        "--enable-logging=stderr", "--v=0", "--dump-dom", url};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);  // its helper processes end with it
    pid_t pid = -1;
    const bool started = posix_spawn(&pid, kChromium, &actions, &attributes, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (!started) return false;
    bool finished = false;
    for (int i = 0; i < 600 && !finished; ++i) {
        finished = waitpid(pid, nullptr, WNOHANG) == pid;
        if (!finished) usleep(100'000);
    }
    kill(-pid, SIGKILL);
    if (!finished) waitpid(pid, nullptr, 0);
    dom = ReadWhole(out);
    log = ReadWhole(err);
    return finished;
}

// The name cells of one table in the rendered document, in order.
std::vector<std::string> Names(const std::string& dom, const std::string& table) {
    std::vector<std::string> names;
    std::size_t at = dom.find("<table id=\"" + table + "\">");
    const std::size_t end = dom.find("</table>", at);
    while (at != std::string::npos && (at = dom.find("<tr><td>", at + 1)) < end) {
        const std::size_t name = dom.find("<td>", at + 8) + 4;
        names.push_back(dom.substr(name, dom.find("</td>", name) - name));
    }
    return names;
}

TEST(HofdBrowser, TheRenderedPageShowsTheTablesInOrderWithNamesAsText) {
    if (!std::filesystem::exists(kChromium)) GTEST_SKIP() << "chromium is not installed";
    TempFolder folder;
    RunningServer server(OpenSqliteHofStore(folder.path() / "hof.db"), UnlimitedOptions());
    auto client = server.Client();
    ASSERT_EQ(Post(client, UploadForm("Ann", 900, 0, 5))->status, 200);
    ASSERT_EQ(Post(client, UploadForm("%3Ci%3Ex%3C%2Fi%3E%26y", 950, 0, 4))->status, 200);
    ASSERT_EQ(Post(client, UploadForm("Bob", 100, 0, 1))->status, 200);
    ASSERT_EQ(Post(client, UploadForm("Tim", 300, 1, 2))->status, 200);

    std::string dom, log;
    ASSERT_TRUE(DumpDom("http://127.0.0.1:" + std::to_string(server.port()) + "/", folder.path(), dom, log))
        << log;
    EXPECT_EQ(Names(dom, "classic"), (std::vector<std::string>{"&lt;i&gt;x&lt;/i&gt;&amp;y", "Ann", "Bob"}))
        << dom;
    EXPECT_EQ(Names(dom, "timed"), (std::vector<std::string>{"Tim"})) << dom;
    EXPECT_EQ(dom.find("<i>"), std::string::npos) << "an element was made from a name";
    EXPECT_EQ(log.find(":CONSOLE"), std::string::npos) << log;
}

}  // namespace
