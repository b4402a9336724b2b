// The real korvane-hofd under requests meant to hurt it: oversized, compressed, flooded, pipelined and
// slow ones, a burst of connections, and a stop while a client drips bytes.
#include <gtest/gtest.h>
#include <signal.h>
#include <zlib.h>

#include <atomic>
#include <thread>

#include "hofd_fixture.h"
#include "raw_connection.h"
#include "server_process.h"
#include "sqlite_hof_store.h"

namespace {

using hofd_test::ParseDownload;
using hofd_test::RawConnection;
using hofd_test::ServerProcess;
using hofd_test::TempFolder;
using hofd_test::UploadForm;

// Runs the real server binary against a throwaway database. SetUp fails the test if no port was
// learned, and prints the first line of the server's output to show why.
class HofdAbuse : public ::testing::Test {
  protected:
    void SetUp() override {
        port_ = server_.Port();
        ASSERT_GT(port_, 0) << server_.ReadUntil("\n");
    }

    // The scores in the downloaded tables, classic then timed.
    std::vector<std::string> StoredScores() {
        // Downloads the tables as the game does. Entries with score "0" are skipped, so empty
        // tables, or a failed download, yield an empty list.
        httplib::Client client("127.0.0.1", port_);
        client.set_read_timeout(5);
        const auto download = client.Get("/korvane/hof_data.txt");
        std::vector<std::string> scores;
        if (!download) return scores;
        for (const auto& entry : ParseDownload(download->body))
            if (entry.score != "0") scores.push_back(entry.score);
        return scores;
    }

    // Hand-built upload request. Content-Length is the byte size of `form`, so binary bodies such
    // as gzip data are counted exactly. Each line in `extraHeaders` must end in CRLF.
    static std::string UploadRequest(const std::string& form, const std::string& extraHeaders = {}) {
        return "POST /korvane/reghof.asp HTTP/1.1\r\nHost: hof\r\n"
               "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
               std::to_string(form.size()) + "\r\n" + extraHeaders + "\r\n" + form;
    }

    TempFolder folder_;
    // Port 0 lets the system pick a free port, which SetUp reads back through Port().
    ServerProcess server_{
        {"--listen", "127.0.0.1:0", "--db", (folder_.path() / "hof.db").string(), "--rate-limit", "0"}};
    int port_ = -1;
};

// gzip of `text`, as a client with Content-Encoding: gzip sends it.
std::string Gzipped(const std::string& text) {
    z_stream stream{};
    // A window-bits value of 15 + 16 makes zlib write a gzip wrapper instead of a raw zlib stream.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // deflateBound plus headroom lets the single Z_FINISH call below complete in one pass, and the
    // string is then cut to total_out.
    std::string out(deflateBound(&stream, static_cast<uLong>(text.size())) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

TEST_F(HofdAbuse, AChunkedBodyOverTheLimitIsRefusedBeforeItAllArrives) {
    RawConnection connection(port_);
    // The start of a 64 MiB upload: two 8 KiB chunks, the rest never sent.
    std::string request =
        "POST /korvane/reghof.asp HTTP/1.1\r\nHost: hof\r\nTransfer-Encoding: chunked\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\n\r\n";
    // "2000" is the chunk size in hex, which is 8192 bytes. No terminating zero-size chunk is ever
    // sent.
    for (int i = 0; i < 2; ++i) request += "2000\r\n" + std::string(8192, 'a') + "\r\n";
    connection.Send(request);
    const std::string answer = connection.Read(3000, "\r\n\r\n");
    // rfind(x, 0) == 0 checks for a prefix. The 413 must arrive while the body is still
    // unfinished.
    EXPECT_EQ(answer.rfind("HTTP/1.1 413", 0), 0u) << answer.substr(0, 200);
}

TEST_F(HofdAbuse, ACompressedBodyIsRefusedNotInflated) {
    RawConnection connection(port_);
    connection.Send(UploadRequest(Gzipped(UploadForm("Zip", 777, 0, 3)), "Content-Encoding: gzip\r\n"));
    const std::string answer = connection.Read(3000, "\r\n\r\n");
    EXPECT_EQ(answer.rfind("HTTP/1.1 415", 0), 0u) << answer.substr(0, 200);
    // The refusal must also leave nothing stored.
    EXPECT_TRUE(StoredScores().empty());
}

TEST_F(HofdAbuse, AFloodOfHeaderLinesIsRefused) {
    RawConnection connection(port_);
    std::string request = "GET /korvane/hof_data.txt HTTP/1.1\r\nHost: hof\r\n";
    // 100,000 header lines, which the server must refuse with 431 rather than buffer.
    for (int i = 0; i < 100'000; ++i) request += "X-Fill: " + std::to_string(i) + "\r\n";
    request += "\r\n";
    connection.Send(request);  // the server may stop reading part-way
    const std::string answer = connection.Read(5000, "\r\n\r\n");
    EXPECT_EQ(answer.rfind("HTTP/1.1 431", 0), 0u) << answer.substr(0, 200);
}

TEST_F(HofdAbuse, PipelinedUploadsAreEachAnsweredInOrderAndStored) {
    RawConnection connection(port_);
    // Both requests go out in one send, so the server must split them by Content-Length.
    connection.Send(UploadRequest(UploadForm("First", 501, 0, 2)) +
                    UploadRequest(UploadForm("Second", 502, 0, 2)));
    const std::string full = connection.Read(5000, "Succeded", 2);
    const std::size_t first = full.find("HTTP/1.1 200");
    ASSERT_NE(first, std::string::npos) << full;
    const std::size_t second = full.find("HTTP/1.1 200", first + 1);
    // The second 200 is searched for after the first, so one answer cannot satisfy both checks.
    ASSERT_NE(second, std::string::npos) << "the second upload was never answered: " << full;
    EXPECT_NE(full.find("Succeded", second), std::string::npos) << full;
    // Both stored entries, best first: 502 before 501.
    EXPECT_EQ(StoredScores(), (std::vector<std::string>{"502", "501"}));
}

TEST_F(HofdAbuse, SlowClientsDoNotKeepOthersWaiting) {
    constexpr int kSlowClients = 20;
    std::atomic<bool> done = false;
    std::vector<std::thread> slow;
    std::atomic<int> started = 0;
    for (int i = 0; i < kSlowClients; ++i) {
        slow.emplace_back([&] {
            RawConnection connection(port_);
            // Each slow client sends its upload one byte about every 500 ms (20 × 25 ms). It
            // checks `done` every 25 ms, so it stops soon after the download ends.
            const std::string request = UploadRequest(UploadForm("Slow", 100, 0, 1));
            for (std::size_t sent = 0; sent < request.size() && !done; ++sent) {
                connection.Send(request.substr(sent, 1));
                // Counted only after the first byte, so every connection is open before the
                // download starts.
                if (sent == 0) ++started;
                for (int wait = 0; wait < 20 && !done; ++wait)
                    std::this_thread::sleep_for(std::chrono::milliseconds(25));
            }
        });
    }
    while (started < kSlowClients) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    httplib::Client client("127.0.0.1", port_);
    // The download has 4 seconds. If it is queued behind 20 unfinished uploads, it fails.
    client.set_read_timeout(4);
    const auto download = client.Get("/korvane/hof_data.txt");
    // Set only after the download, so the slow clients hold their connections for the whole check.
    done = true;
    for (auto& thread : slow) thread.join();
    ASSERT_TRUE(download) << "the download waited behind the slow clients";
    EXPECT_EQ(download->status, 200);
}

// The game opens a connection for every request; a burst of them must not overflow the accept queue
// while the server is busy (here: stopped), or the client waits a second or more for a resent SYN.
TEST_F(HofdAbuse, ABurstOfConnectionsFitsTheAcceptQueue) {
    constexpr int kConnections = 64;
    // The stopped server cannot accept, so all 64 handshakes have to complete in the kernel's
    // listen backlog.
    server_.Signal(SIGSTOP);
    std::vector<int> sockets;
    for (int i = 0; i < kConnections; ++i) {
        // A non-blocking connect returns at once, so all 64 connection attempts are in flight
        // together.
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port_));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        sockets.push_back(fd);
    }
    // Gives the loopback handshakes time to finish.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int established = 0;
    for (const int fd : sockets) {
        pollfd out{fd, POLLOUT, 0};
        int error = 0;
        socklen_t length = sizeof error;
        // A connection counts as established only when it is writable and SO_ERROR reports no
        // pending error.
        if (poll(&out, 1, 0) == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0)
            ++established;
        close(fd);
    }
    // The server resumes before the result is checked.
    server_.Signal(SIGCONT);
    EXPECT_EQ(established, kConnections);
}

// A client that asks to continue gets its "100 Continue" before it sends the body, then the answer.
TEST_F(HofdAbuse, ExpectContinueIsAnsweredBeforeTheBody) {
    const std::string form = UploadForm("Eve", 321, 0, 2);
    const std::string request = UploadRequest(form, "Expect: 100-continue\r\n");
    // The headers' length, since the body is the last form.size() bytes.
    const std::size_t bodyStart = request.size() - form.size();
    RawConnection connection(port_);
    ASSERT_TRUE(connection.Send(request.substr(0, bodyStart)));
    // The interim response must come before any body byte is sent.
    EXPECT_EQ(connection.Read(5000, "\r\n\r\n"), "HTTP/1.1 100 Continue\r\n\r\n");
    ASSERT_TRUE(connection.Send(form));
    const std::string answers = connection.Read(5000, "Succeded");
    EXPECT_NE(answers.find("HTTP/1.1 200"), std::string::npos) << answers;
}

TEST_F(HofdAbuse, AMalformedRequestIsLoggedWithTheClientsAddress) {
    RawConnection connection(port_);
    connection.Send("NONSENSE\r\n\r\n");
    const std::string answer = connection.Read(3000, "\r\n\r\n");
    EXPECT_EQ(answer.rfind("HTTP/1.1 400", 0), 0u) << answer;
    const std::string log = server_.ReadUntil(" 400 ", 3);
    // Cuts out the single log line holding " 400 ". If no newline precedes it, rfind gives npos,
    // and npos + 1 wraps to 0, so the line starts at the beginning of the log.
    const std::size_t line = log.rfind('\n', log.find(" 400 "));
    const std::string logged = log.substr(line + 1, log.find('\n', log.find(" 400 ")) - line - 1);
    EXPECT_NE(logged.find(" 127.0.0.1 "), std::string::npos) << log;
}

TEST_F(HofdAbuse, TerminationEndsSoonWhileAClientDripsBytes) {
    std::atomic<bool> done = false;
    // Sends one byte every 100 ms and stops when `done` is set or a send fails.
    std::thread dripper([&] {
        RawConnection connection(port_);
        const std::string request = UploadRequest(UploadForm("Drip", 100, 0, 1));
        for (std::size_t sent = 0; sent < request.size() && !done; ++sent) {
            if (!connection.Send(request.substr(sent, 1))) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // SIGTERM goes out 300 ms in, while the upload is still incomplete.
    const int status = server_.StopWith(SIGTERM);
    done = true;
    dripper.join();
    EXPECT_EQ(status, 0) << "-1: still running ten seconds after SIGTERM";
}

}  // namespace

// A mistyped database scheme is refused before anything is created.
TEST(HofdCommandLine, AMistypedSchemeExitsWith2AndCreatesNothing) {
    // A misspelled scheme and an all-uppercase one are both refused.
    for (const std::string uri : {"postgresq://hof:s3cret@db/hof", "POSTGRESQL://hof:s3cret@db/hof"}) {
        ServerProcess server({"--listen", "127.0.0.1:0", "--db", uri});
        EXPECT_EQ(server.Wait(), 2) << uri;
        const std::string output = server.ReadUntil("\n");
        // The password in the URI must not be echoed in the output.
        EXPECT_EQ(output.find("s3cret"), std::string::npos) << output;
        // Checks that the text up to the first colon was not created as a file path.
        EXPECT_FALSE(std::filesystem::exists(uri.substr(0, uri.find(':') + 1))) << uri;
    }
}

// One address holding silent connections: it gets no more than its share, and when the table is full,
// its idle connections make room for another address, whose request is answered at once.
TEST(HofdConnectionTable, OneAddressCannotKeepOthersOut) {
    TempFolder folder;
    HofServerOptions options = hofd_test::UnlimitedOptions();
    // 16 connections in all, at most 12 from one address.
    options.maxConnections = 16;
    options.connectionsPerAddress = 12;
    hofd_test::RunningServer server(OpenSqliteHofStore(folder.path() / "hof.db"), options);
    std::vector<std::unique_ptr<RawConnection>> flood;
    // 30 connections from one source address, 18 beyond its share.
    for (int i = 0; i < 30; ++i) flood.push_back(std::make_unique<RawConnection>(server.port(), "127.0.0.3"));
    std::vector<std::unique_ptr<RawConnection>> light;
    for (int i = 0; i < 4; ++i) light.push_back(std::make_unique<RawConnection>(server.port(), "127.0.0.4"));
    // The table is now full: 12 of the first address, 4 of the second.
    int floodClosed = 0;
    for (auto& connection : flood) floodClosed += connection->ClosedByServer(200) ? 1 : 0;
    EXPECT_EQ(floodClosed, 30 - 12) << "the first address's connections beyond its share are closed";

    // A third address arrives while all 16 places are taken, so the server must free a place for
    // it.
    RawConnection probe(server.port(), "127.0.0.2");
    ASSERT_TRUE(probe.Send("GET /healthz HTTP/1.1\r\nHost: hof\r\nConnection: close\r\n\r\n"));
    EXPECT_EQ(probe.Read(5000).rfind("HTTP/1.1 200", 0), 0u);
    for (auto& connection : light)
        EXPECT_FALSE(connection->ClosedByServer(0)) << "the lighter address keeps its connections";
    floodClosed = 0;
    for (auto& connection : flood) floodClosed += connection->ClosedByServer(0) ? 1 : 0;
    // The 18 refused earlier plus one idle connection of the heaviest address, closed to admit the
    // probe.
    EXPECT_EQ(floodClosed, 30 - 12 + 1) << "one of the heaviest address's idle connections made room";
}
