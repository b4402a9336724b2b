// Several korvane-hofd on one PostgreSQL database, and the database going away under load.
#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>

#include "hofd_fixture.h"
#include "postgres_cluster.h"
#include "postgres_hof_store.h"
#include "server_process.h"

namespace {

using hofd_test::Post;
using hofd_test::PostgresCluster;
using hofd_test::ServerProcess;
using hofd_test::UploadForm;
using Clock = std::chrono::steady_clock;

// Number of concurrent upload threads in both tests. Thread c uploads the scores c*kUploadsEach+1
// through (c+1)*kUploadsEach, so no two threads ever send the same score.
constexpr int kClients = 8;

// How often each score is stored, over both tables.
std::map<int32_t, int> StoredScores(const std::string& uri) {
    // A store of its own on the same database, so the counts show what reached the database, apart
    // from any running instance.
    const std::unique_ptr<HofStore> store = OpenPostgresHofStore(uri, {});
    std::map<int32_t, int> counts;
    // A limit of a million is far above the uploads here, so every stored row is read. Best gives
    // one list per table, and the scores of both lists go into one map.
    for (const auto& table : store->Best(1'000'000))
        for (const HofResult& result : table) ++counts[result.score];
    return counts;
}

// Every score from 1 to `last` stored once, and no other.
void ExpectEachStoredOnce(const std::map<int32_t, int>& counts, int last) {
    // The size check catches scores outside 1..last, which the loop below would not notice on its
    // own.
    EXPECT_EQ(counts.size(), static_cast<std::size_t>(last));
    for (int score = 1; score <= last; ++score) {
        const auto found = counts.find(score);
        // A missing score is an acknowledged upload that was lost. A count of 2 is a retried
        // upload that was stored twice.
        EXPECT_TRUE(found != counts.end() && found->second == 1) << "score " << score;
    }
}

// Keep-alive keeps one connection per client and instance. The 2 s connect timeout lets an attempt
// on the killed instance fail quickly, so the retry moves on.
httplib::Client LoopbackClient(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    return client;
}

TEST(HofdPostgres, ThreeInstancesShareOneDatabaseAndOutliveOneKilled) {
    // Null when the PostgreSQL binaries are absent. This test only adds a fresh database to the
    // shared cluster, unlike the restart test below, which stops its own.
    PostgresCluster* cluster = hofd_test::SharedPostgres();
    if (!cluster) GTEST_SKIP() << PostgresCluster::kMissing;
    const std::string uri = cluster->CreateDatabase();
    // Trust authentication ignores the password; it is here to show it never reaches the log.
    std::string withPassword = uri;
    // The replace expects the URI to contain "korvane@". Swapping those 8 characters puts a
    // password into the user part.
    withPassword.replace(withPassword.find("korvane@"), 8, "korvane:Secret-Pw@");

    constexpr int kInstances = 3;
    std::vector<std::unique_ptr<ServerProcess>> instances;
    std::vector<int> ports;
    for (int i = 0; i < kInstances; ++i) {
        // Port 0 lets the system choose a free port, which Port then reads back.
        instances.push_back(std::make_unique<ServerProcess>(std::vector<std::string>{
            "--listen", "127.0.0.1:0", "--db", withPassword, "--rate-limit", "0", "--db-connections", "3"}));
        ports.push_back(instances.back()->Port());
        // A port of 0 or less means the instance did not start, and its first output line is shown
        // as the reason.
        ASSERT_GT(ports.back(), 0) << instances.back()->ReadUntil("\n");
        // The next log line must name the database with the password masked as ***, and must not
        // contain the password itself.
        const std::string log = instances.back()->ReadUntil("\n");
        EXPECT_EQ(log.find("Secret-Pw"), std::string::npos) << log;
        EXPECT_NE(log.find("korvane:***@127.0.0.1"), std::string::npos) << log;
    }

    // Each client sends its uploads round the instances; halfway through, the first is killed. A failed
    // or refused upload goes to the next instance, a few times at most.
    constexpr int kUploadsEach = 200;
    // 8 clients × 200 uploads / 2 = 800, the acknowledgement count at which instance 0 is killed.
    constexpr int kHalfway = kClients * kUploadsEach / 2;
    std::atomic<int> acknowledged = 0;
    std::atomic<int> lost = 0;
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            std::vector<httplib::Client> connections;
            for (const int port : ports) connections.push_back(LoopbackClient(port));
            for (int i = 0; i < kUploadsEach; ++i) {
                // For example, client 3, upload 5 sends 1 + 600 + 5 = 606, so every score in the
                // run is unique.
                const int score = 1 + c * kUploadsEach + i;
                const std::string form = UploadForm("C" + std::to_string(c), score, c % 2, 1);
                bool stored = false;
                // Up to 6 attempts. The starting instance moves with i + c, and each retry goes to
                // the next instance, so an attempt that lands on the killed one passes on to a
                // living one.
                for (int attempt = 0; attempt < 2 * kInstances && !stored; ++attempt) {
                    const auto response =
                        Post(connections[static_cast<std::size_t>((i + c + attempt) % kInstances)], form);
                    stored = response && response->status == 200;
                }
                if (!stored) {
                    ++lost;
                    continue;
                }
                // fetch_add returns the old value, so exactly one thread sees the count reach
                // kHalfway and sends the kill.
                if (acknowledged.fetch_add(1) + 1 == kHalfway) instances[0]->Signal(SIGKILL);
            }
        });
    }
    for (auto& client : clients) client.join();
    EXPECT_EQ(lost, 0);
    // Wait is expected to report 128 plus the signal number, showing that instance 0 ended by the
    // kill.
    EXPECT_EQ(instances[0]->Wait(), 128 + SIGKILL);

    // All 1600 scores, each stored exactly once, despite the kill and the retries.
    ExpectEachStoredOnce(StoredScores(uri), kClients * kUploadsEach);
    // Reads are served from each instance's last tables while a refresh runs, so a result stored through
    // the other instance shows there a moment later: both must agree once each has read the tables again.
    std::vector<std::string> downloads;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    do {
        downloads.clear();
        // Starts at 1 because instance 0 is dead; the two downloads come from instances 1 and 2.
        for (int i = 1; i < kInstances; ++i) {
            auto client = LoopbackClient(ports[static_cast<std::size_t>(i)]);
            const auto response = client.Get("/korvane/hof_data.txt");
            ASSERT_TRUE(response);
            ASSERT_EQ(response->status, 200);
            downloads.push_back(response->body);
        }
        if (downloads[0] == downloads[1]) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (std::chrono::steady_clock::now() < deadline);
    EXPECT_EQ(downloads[0], downloads[1]);
    const auto entries = hofd_test::ParseDownload(downloads[0]);
    // 30 six-line entries. The indexes below take the first 15 as the classic table and the next
    // 15 as the timed one.
    ASSERT_EQ(entries.size(), 30u);
    // Even clients upload classic results, odd ones timed; the best of each are the last client's.
    EXPECT_EQ(entries[0].score, std::to_string((kClients - 1) * kUploadsEach));
    EXPECT_EQ(entries[15].score, std::to_string(kClients * kUploadsEach));
}

TEST(HofdPostgres, ADatabaseRestartGivesQuick503sThenFullService) {
    if (PostgresCluster::BinaryFolder().empty()) GTEST_SKIP() << PostgresCluster::kMissing;
    PostgresCluster cluster;  // its own, as this test stops it
    const std::string uri = cluster.CreateDatabase();
    hofd_test::RunningServer server(OpenPostgresHofStore(uri, {}), hofd_test::UnlimitedOptions());

    // Clients upload without pause, each result again after a refusal until it is acknowledged.
    constexpr int kUploadsEach = 150;
    std::atomic<int> acknowledged = 0;
    std::atomic<int> unavailable = 0;
    std::atomic<int> otherFailures = 0;
    // The largest time taken by any 503, raised by the compare-exchange loop below without a lock.
    std::atomic<long long> slowestRefusalMs = 0;
    // One 40 s deadline bounds the client loops and waitFor, so a server that never recovers ends
    // the test instead of hanging it.
    const auto deadline = Clock::now() + std::chrono::seconds(40);
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            auto client = LoopbackClient(server.port());
            // i only advances on a 200, so a score is sent again after a 503 or a failure until it
            // is acknowledged or the deadline passes.
            for (int i = 0; i < kUploadsEach && Clock::now() < deadline;) {
                const auto start = Clock::now();
                const auto response = Post(client, UploadForm("R", 1 + c * kUploadsEach + i, c % 2, 1));
                const long long ms =
                    std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
                if (response && response->status == 200) {
                    ++acknowledged;
                    ++i;
                } else if (response && response->status == 503) {
                    ++unavailable;
                    long long slowest = slowestRefusalMs;
                    // On failure, compare_exchange_weak reloads slowest. The loop ends once this
                    // time is stored or another thread has stored a larger one.
                    while (ms > slowest && !slowestRefusalMs.compare_exchange_weak(slowest, ms)) {
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                } else {
                    // No response, or any status other than 200 or 503, counts here. The score is
                    // resent at once, and the count must stay zero.
                    ++otherFailures;
                }
            }
        });
    }
    const auto waitFor = [&](auto condition) {
        while (!condition() && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    // The database is stopped once a quarter (8 × 150 / 4 = 300) of the uploads are acknowledged,
    // so uploads are still in flight.
    waitFor([&] { return acknowledged >= kClients * kUploadsEach / 4; });
    cluster.Stop();
    // Twenty refusals show the server has noticed the outage. Only then is health probed.
    waitFor([&] { return unavailable >= 20; });
    auto probe = LoopbackClient(server.port());
    const auto healthDown = probe.Get("/healthz");
    // A snapshot, then a 300 ms window: an acknowledgement in that window would be an upload
    // accepted without a database.
    const int acknowledgedWhileDown = acknowledged;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(acknowledged, acknowledgedWhileDown) << "nothing is acknowledged while the database is down";
    cluster.Start();
    // The clients send their remaining uploads once the database is back, so the join waits for
    // the recovery.
    for (auto& client : clients) client.join();

    ASSERT_TRUE(healthDown);
    EXPECT_EQ(healthDown->status, 503);
    EXPECT_GE(unavailable, 20);
    // Every 503 must come within 2 s, well inside the clients' 5 s read timeout.
    EXPECT_LT(slowestRefusalMs, 2000) << "a refusal comes at once, never after a hang";
    EXPECT_EQ(otherFailures, 0);
    EXPECT_EQ(acknowledged, kClients * kUploadsEach) << "service resumed by itself";
    const auto healthUp = probe.Get("/healthz");
    ASSERT_TRUE(healthUp);
    EXPECT_EQ(healthUp->status, 200);
    ExpectEachStoredOnce(StoredScores(uri), kClients * kUploadsEach);
}

}  // namespace
