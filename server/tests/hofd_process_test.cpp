// The real korvane-hofd binary: its command line, its log, and a clean end on a termination signal.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "hofd_fixture.h"

extern char** environ;

namespace {

using hofd_test::ParseDownload;
using hofd_test::Post;
using hofd_test::TempFolder;
using hofd_test::UploadForm;

// The server as a child process with its standard error on a pipe.
class ServerProcess {
  public:
    explicit ServerProcess(std::vector<std::string> arguments) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        arguments.insert(arguments.begin(), KORVANE_HOFD_BINARY);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, KORVANE_HOFD_BINARY, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        stderr_ = pipeEnds[0];
    }
    ~ServerProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (stderr_ >= 0) close(stderr_);
    }

    // Reads standard error until `text` shows or `seconds` pass; returns what was read.
    std::string ReadUntil(const std::string& text, int seconds = 10) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (output_.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd fd{stderr_, POLLIN, 0};
            if (poll(&fd, 1, 100) <= 0) continue;
            char buffer[512];
            const ssize_t n = read(stderr_, buffer, sizeof buffer);
            if (n <= 0) break;
            output_.append(buffer, static_cast<std::size_t>(n));
        }
        return output_;
    }

    // The port from the "listening on 127.0.0.1:PORT" line.
    int Port() {
        const std::string marker = "listening on 127.0.0.1:";
        const std::string output = ReadUntil(marker);
        const std::size_t at = output.find(marker);
        if (at == std::string::npos) return -1;
        ReadUntil(",");
        return std::atoi(output_.c_str() + at + marker.size());
    }

    // Exit status after `signal`, or -1 if the process did not end within ten seconds.
    int StopWith(int signal) {
        kill(pid_, signal);
        return Wait();
    }
    int Wait() {
        for (int i = 0; i < 1000; ++i) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            usleep(10'000);
        }
        return -1;
    }

  private:
    pid_t pid_ = -1;
    int stderr_ = -1;
    std::string output_;
};

TEST(HofdProcess, EndsCleanlyOnEitherSignalAndKeepsWhatItStored) {
    TempFolder folder;
    const std::string database = (folder.path() / "new" / "hof.db").string();
    int score = 700;
    for (const int signal : {SIGTERM, SIGINT}) {
        ServerProcess server({"--listen", "127.0.0.1:0", "--db", database});
        const int port = server.Port();
        ASSERT_GT(port, 0) << server.ReadUntil("\n");
        httplib::Client client("127.0.0.1", port);
        const auto upload = Post(client, UploadForm("Signal", ++score, 0, 4));
        ASSERT_TRUE(upload);
        EXPECT_EQ(upload->status, 200);
        EXPECT_EQ(server.StopWith(signal), 0);
        const std::string log = server.ReadUntil("stopped");
        EXPECT_NE(log.find("POST /korvane/reghof.asp 200"), std::string::npos) << log;
        EXPECT_NE(log.find("korvane-hofd: stopped"), std::string::npos) << log;
    }
    EXPECT_FALSE(std::filesystem::exists(database + "-wal")) << "the log was folded into the one file";

    ServerProcess again({"--listen=127.0.0.1:0", "--db=" + database});
    httplib::Client client("127.0.0.1", again.Port());
    const auto download = client.Get("/korvane/hof_data.txt");
    ASSERT_TRUE(download);
    const auto entries = ParseDownload(download->body);
    ASSERT_EQ(entries.size(), 30u);
    EXPECT_EQ(entries[0].score, "702");
    EXPECT_EQ(entries[1].score, "701");
}

TEST(HofdProcess, UnknownOptionPrintsUsageAndExitsWith2) {
    ServerProcess server({"--port", "80"});
    EXPECT_EQ(server.Wait(), 2);
    const std::string output = server.ReadUntil("Usage:");
    EXPECT_NE(output.find("unknown option --port"), std::string::npos) << output;
    EXPECT_NE(output.find("Usage: korvane-hofd"), std::string::npos) << output;
}

TEST(HofdProcess, APortInUseIsReportedAndExitsWith1) {
    TempFolder folder;
    ServerProcess first({"--listen", "127.0.0.1:0", "--db", (folder.path() / "a.db").string()});
    const int port = first.Port();
    ASSERT_GT(port, 0);
    ServerProcess second(
        {"--listen", "127.0.0.1:" + std::to_string(port), "--db", (folder.path() / "b.db").string()});
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_NE(second.ReadUntil("cannot listen").find("cannot listen"), std::string::npos);
}

}  // namespace
