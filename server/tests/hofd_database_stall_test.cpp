// A database that stops answering (a frozen host, a lock held elsewhere) never holds a read, and costs an
// upload and the health check a bounded wait, then a 503 the client may retry.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>

#include <chrono>
#include <future>
#include <thread>

#include "hofd_fixture.h"
#include "postgres_cluster.h"
#include "postgres_hof_store.h"

namespace {

using hofd_test::Post;
using hofd_test::RunningServer;
using hofd_test::UnlimitedOptions;
using hofd_test::UploadForm;
using Clock = std::chrono::steady_clock;

// A client that waits long enough for any answer the server promises (5 s), and no longer.
httplib::Client PatientClient(const RunningServer& server) {
    httplib::Client client = server.Client();
    client.set_read_timeout(7);
    return client;
}

// The answers while the database does not answer: what the tables last were, at once; an upload and the
// health check a 503 with a time to try again.
struct StalledAnswers {
    int download = -1;
    std::string downloaded;
    int upload = -1;
    std::string retryAfter;
    int health = -1;
};

StalledAnswers AskWhileStalled(const RunningServer& server) {
    StalledAnswers answers;
    // The upload and the health check each wait up to their deadline; side by side, so the stall the
    // test holds is short.
    auto upload = std::async(std::launch::async, [&server] {
        auto client = PatientClient(server);
        return Post(client, UploadForm("Cid", 700, 0, 2));
    });
    auto health = std::async(std::launch::async, [&server] {
        auto client = PatientClient(server);
        return client.Get("/healthz");
    });
    auto client = server.Client();
    client.set_read_timeout(2);
    if (const auto download = client.Get("/korvane/hof_data.txt")) {
        answers.download = download->status;
        answers.downloaded = download->body;
    }
    if (const auto uploaded = upload.get()) {
        answers.upload = uploaded->status;
        answers.retryAfter = uploaded->get_header_value("Retry-After");
    }
    if (const auto checked = health.get()) answers.health = checked->status;
    return answers;
}

void ExpectStalledAnswers(const StalledAnswers& answers) {
    EXPECT_EQ(answers.download, 200) << "the last good tables, served while the database is stalled";
    EXPECT_NE(answers.downloaded.find("Ann"), std::string::npos);
    EXPECT_EQ(answers.upload, 503);
    EXPECT_EQ(answers.retryAfter, "1");
    EXPECT_EQ(answers.health, 503);
}

// Polls until the health check says 200, for up to 15 s.
int HealthOnceBack(const RunningServer& server) {
    auto client = PatientClient(server);
    int status = -1;
    for (const auto until = Clock::now() + std::chrono::seconds(15); Clock::now() < until;) {
        const auto answer = client.Get("/healthz");
        status = answer ? answer->status : -1;
        if (status == 200) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return status;
}

// The postmaster and its children stopped: the database's own timeouts cannot fire, and the
// connections stay open. The freeze is held until every answer came, so that an answer that waited for
// the database would not come at all.
TEST(HofdDatabaseStall, AFrozenPostgresHoldsNoReadAndUploadsAndHealthGet503) {
    if (hofd_test::PostgresCluster::BinaryFolder().empty())
        GTEST_SKIP() << hofd_test::PostgresCluster::kMissing;
    hofd_test::PostgresCluster cluster;
    const std::string uri = cluster.CreateDatabase();
    RunningServer server(OpenPostgresHofStore(uri, {}), UnlimitedOptions());
    auto client = server.Client();
    ASSERT_EQ(Post(client, UploadForm("Ann", 500, 0, 3))->status, 200);

    cluster.Signal(SIGSTOP);
    const StalledAnswers answers = AskWhileStalled(server);
    cluster.Signal(SIGCONT);
    ExpectStalledAnswers(answers);

    EXPECT_EQ(HealthOnceBack(server), 200);
    EXPECT_EQ(Post(client, UploadForm("Dee", 800, 0, 4))->status, 200);
    EXPECT_NE(client.Get("/korvane/hof_data.txt")->body.find("Dee"), std::string::npos);
}

// Another program (an administrator's sqlite3 shell) holds the file's write lock: a busy database is a
// passing 503, not a fault, and the health check says so until a write works again.
TEST(HofdDatabaseStall, ASqliteFileLockedElsewhereIs503UntilReleased) {
    hofd_test::TempFolder folder;
    const std::filesystem::path file = folder.path() / "hof.db";
    RunningServer server(OpenSqliteHofStore(file), UnlimitedOptions());
    auto client = server.Client();
    ASSERT_EQ(Post(client, UploadForm("Ann", 500, 0, 3))->status, 200);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const StalledAnswers answers = AskWhileStalled(server);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ExpectStalledAnswers(answers);

    EXPECT_EQ(HealthOnceBack(server), 200);
    EXPECT_EQ(Post(client, UploadForm("Dee", 800, 0, 4))->status, 200);
}

}  // namespace
