// The hall-of-fame server under load on this machine, on each storage engine with one and with three
// server instances sharing the database (in this process, each with its own store): a database of
// 100,000 results, then 8 loopback clients on kept-alive connections spread over the instances, first
// uploading as fast as they can, then downloading the tables. Reports uploads per second, the download
// latency (median and 99th percentile) and how busy the machine's processors were.
// PostgreSQL runs in a throw-away cluster with its durable defaults (each commit flushed to disk); SQLite
// runs as korvane-hofd sets it up (write-ahead log, flushed at checkpoints).
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "hofd_fixture.h"
#include "postgres_cluster.h"
#include "postgres_hof_store.h"

namespace {

using Clock = std::chrono::steady_clock;
using hofd_test::RunningServer;
constexpr int kStoredResults = 100'000;
constexpr int kClients = 8;
constexpr auto kPhase = std::chrono::seconds(5);

// The 100,000 results in one transaction, straight into the engine's table.
void FillSqlite(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db,
                 "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99999)"
                 " INSERT INTO results (game_type, name, score, level, uploaded_at)"
                 " SELECT i % 2, CAST('Filler ' || (i % 1000) AS BLOB), 1 + (i * 7919) % 500000, 1 + i % 100,"
                 " 1700000000 FROM n",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
}
void FillPostgres(const std::string& uri) {
    PGconn* connection = PQconnectdb(uri.c_str());
    PQclear(PQexec(connection,
                   "INSERT INTO results (game_type, name, score, level, uploaded_at)"
                   " SELECT i % 2, convert_to('Filler ' || (i % 1000), 'LATIN1'), 1 + (i * 7919) % 500000,"
                   " 1 + i % 100, 1700000000 FROM generate_series(0, 99999) AS i;"
                   " ANALYZE results"));
    PQfinish(connection);
}

// Busy and total jiffies of all processors, from /proc/stat.
std::pair<long long, long long> ProcessorTimes() {
    std::ifstream stat("/proc/stat");
    std::string cpu;
    long long user, nice, system, idle, iowait, irq, softirq, steal;
    stat >> cpu >> user >> nice >> system >> idle >> iowait >> irq >> softirq >> steal;
    const long long busy = user + nice + system + irq + softirq + steal;
    return {busy, busy + idle + iowait};
}

struct Phase {
    std::vector<double> micros;  // sorted
    int failures = 0;
    double busyPercent = 0;  // of all the machine's processors
};

// Runs `request` from kClients threads for kPhase, client c on instance c % instances.
Phase RunClients(std::vector<std::unique_ptr<RunningServer>>& servers,
                 const std::function<bool(httplib::Client&, int, int)>& request) {
    std::vector<std::vector<double>> perClient(kClients);
    std::atomic<int> failed = 0;
    const auto [busyBefore, totalBefore] = ProcessorTimes();
    const auto end = Clock::now() + kPhase;
    std::vector<std::thread> threads;
    for (int c = 0; c < kClients; ++c) {
        threads.emplace_back([&, c] {
            auto client = servers[static_cast<std::size_t>(c) % servers.size()]->Client();
            client.set_keep_alive(true);
            for (int i = 0; Clock::now() < end; ++i) {
                const auto start = Clock::now();
                if (!request(client, c, i)) ++failed;
                perClient[static_cast<std::size_t>(c)].push_back(
                    std::chrono::duration<double, std::micro>(Clock::now() - start).count());
            }
        });
    }
    for (auto& thread : threads) thread.join();
    const auto [busyAfter, totalAfter] = ProcessorTimes();
    Phase phase;
    phase.failures = failed;
    phase.busyPercent = 100.0 * static_cast<double>(busyAfter - busyBefore) /
                        static_cast<double>(std::max(1LL, totalAfter - totalBefore));
    for (const auto& durations : perClient)
        phase.micros.insert(phase.micros.end(), durations.begin(), durations.end());
    std::sort(phase.micros.begin(), phase.micros.end());
    return phase;
}

double PercentileMs(const std::vector<double>& sorted, double fraction) {
    if (sorted.empty()) return 0;
    return sorted[std::min(sorted.size() - 1,
                           static_cast<std::size_t>(fraction * static_cast<double>(sorted.size())))] /
           1000;
}

void Measure(const char* engine, int instances, const std::function<std::unique_ptr<HofStore>()>& openStore) {
    std::vector<std::unique_ptr<RunningServer>> servers;
    for (int i = 0; i < instances; ++i)
        servers.push_back(std::make_unique<RunningServer>(openStore(), hofd_test::UnlimitedOptions()));

    const Phase uploads = RunClients(servers, [](httplib::Client& client, int c, int i) {
        const int score = 1 + (c * 1'000'003 + i) % 9'000'000;
        const auto response = hofd_test::Post(client, hofd_test::UploadForm("Bench", score, i % 2, 50));
        return response && response->status == 200;
    });
    const Phase downloads = RunClients(servers, [](httplib::Client& client, int, int i) {
        const auto response = client.Get("/korvane/hof_data.txt?" + std::to_string(i));
        return response && response->status == 200 && hofd_test::ParseDownload(response->body).size() == 30;
    });
    std::printf(
        "%-10s %d instance%s | uploads %6.0f/s, p99 %6.2f ms, %d failed, CPU %3.0f%% | downloads %6.0f/s, "
        "median %5.2f ms, p99 %6.2f ms, %d failed, CPU %3.0f%%\n",
        engine, instances, instances == 1 ? " " : "s",
        static_cast<double>(uploads.micros.size()) / static_cast<double>(kPhase.count()),
        PercentileMs(uploads.micros, 0.99), uploads.failures, uploads.busyPercent,
        static_cast<double>(downloads.micros.size()) / static_cast<double>(kPhase.count()),
        PercentileMs(downloads.micros, 0.5), PercentileMs(downloads.micros, 0.99), downloads.failures,
        downloads.busyPercent);
    std::fflush(stdout);
}

}  // namespace

int main() {
    std::printf("%d results stored before each run, %d clients, %lld s per phase, %u processors\n",
                kStoredResults, kClients, static_cast<long long>(kPhase.count()),
                std::thread::hardware_concurrency());
    for (const int instances : {1, 3}) {
        hofd_test::TempFolder folder;
        const std::filesystem::path file = folder.path() / "hof.db";
        OpenSqliteHofStore(file);
        FillSqlite(file);
        Measure("SQLite", instances, [&] { return OpenSqliteHofStore(file); });
    }
    if (hofd_test::PostgresCluster::BinaryFolder().empty()) {
        std::printf("PostgreSQL: skipped, %s\n", hofd_test::PostgresCluster::kMissing);
        return 0;
    }
    hofd_test::PostgresCluster cluster(/*durable=*/true);
    for (const int instances : {1, 3}) {
        const std::string uri = cluster.CreateDatabase();
        OpenPostgresHofStore(uri, {});
        FillPostgres(uri);
        Measure("PostgreSQL", instances, [&] { return OpenPostgresHofStore(uri, {}); });
    }
    return 0;
}
