// The real korvane-hofd binary: its command line, its log, and a clean end on a termination signal.
#include <gtest/gtest.h>
#include <signal.h>

#include "hofd_fixture.h"
#include "raw_connection.h"
#include "server_process.h"

namespace {

using hofd_test::ParseDownload;
using hofd_test::Post;
using hofd_test::ServerProcess;
using hofd_test::TempFolder;
using hofd_test::UploadForm;

// Both runs use the same database path. Its folder "new" does not exist beforehand, yet the first
// upload must succeed.
TEST(HofdProcess, EndsCleanlyOnEitherSignalAndKeepsWhatItStored) {
    TempFolder folder;
    const std::string database = (folder.path() / "new" / "hof.db").string();
    int score = 700;
    // One server run per signal, each storing one more score: 701 under SIGTERM, then 702 under
    // SIGINT.
    for (const int signal : {SIGTERM, SIGINT}) {
        ServerProcess server({"--listen", "127.0.0.1:0", "--db", database});
        const int port = server.Port();
        ASSERT_GT(port, 0) << server.ReadUntil("\n");
        httplib::Client client("127.0.0.1", port);
        const auto upload = Post(client, UploadForm("Signal", ++score, 0, 4));
        ASSERT_TRUE(upload);
        EXPECT_EQ(upload->status, 200);
        // StopWith must report exit status 0 for either signal.
        EXPECT_EQ(server.StopWith(signal), 0);
        const std::string log = server.ReadUntil("stopped");
        EXPECT_NE(log.find("POST /korvane/reghof.asp 200"), std::string::npos) << log;
        EXPECT_NE(log.find("korvane-hofd: stopped"), std::string::npos) << log;
    }
    // After both stops, no -wal file may be left beside the database.
    EXPECT_FALSE(std::filesystem::exists(database + "-wal")) << "the log was folded into the one file";

    // Uses the option=value form. This third run must read back both earlier scores, best first.
    ServerProcess again({"--listen=127.0.0.1:0", "--db=" + database});
    httplib::Client client("127.0.0.1", again.Port());
    const auto download = client.Get("/korvane/hof_data.txt");
    ASSERT_TRUE(download);
    const auto entries = ParseDownload(download->body);
    ASSERT_EQ(entries.size(), 30u);
    EXPECT_EQ(entries[0].score, "702");
    EXPECT_EQ(entries[1].score, "701");
}

// SIGHUP (sent by log rotation) is no stop: a request in flight is answered, and so are later ones.
TEST(HofdProcess, CarriesOnThroughSighup) {
    TempFolder folder;
    ServerProcess server({"--listen", "127.0.0.1:0", "--db", (folder.path() / "hof.db").string()});
    const int port = server.Port();
    ASSERT_GT(port, 0) << server.ReadUntil("\n");
    // The request head is sent without its blank line, so the request is still in flight when the
    // signal arrives.
    hofd_test::RawConnection inFlight(port);
    ASSERT_TRUE(inFlight.Send("GET /korvane/hof_data.txt HTTP/1.1\r\nHost: hof\r\n"));
    server.Signal(SIGHUP);
    EXPECT_NE(server.ReadUntil("SIGHUP").find("carrying on"), std::string::npos);
    // The head is finished after the signal. rfind with position 0 checks that the reply starts
    // with a 200 status line.
    ASSERT_TRUE(inFlight.Send("Connection: close\r\n\r\n"));
    EXPECT_EQ(inFlight.Read(5000).rfind("HTTP/1.1 200", 0), 0u);
    httplib::Client client("127.0.0.1", port);
    const auto upload = Post(client, UploadForm("Hup", 900, 0, 4));
    ASSERT_TRUE(upload);
    EXPECT_EQ(upload->status, 200);
    EXPECT_EQ(server.StopWith(SIGTERM), 0);
}

TEST(HofdProcess, UnknownOptionPrintsUsageAndExitsWith2) {
    // --port is not an option, so the process must exit with 2 and print its usage.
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
    // The second instance gets the first one's port and a different database file, so the port is
    // the only conflict.
    ServerProcess second(
        {"--listen", "127.0.0.1:" + std::to_string(port), "--db", (folder.path() / "b.db").string()});
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_NE(second.ReadUntil("cannot listen").find("cannot listen"), std::string::npos);
}

}  // namespace
