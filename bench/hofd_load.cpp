// The hall-of-fame server under load on this machine, on each storage engine with one and with three
// server instances sharing the database (in this process, each with its own store): a database of
// 100,000 results, then 32 loopback clients spread over the instances, each opening a connection per
// request as the game does, first uploading as fast as they can, then downloading the tables. Reports
// requests per second, latency (median and 99th percentile) and how busy the machine's processors were,
// beside the floor: a static server of the same library as the clients, with the same thread count,
// answering the same bytes without a database. Then the page's load time over 1,000,000 results, right
// after an upload made the server read the tables again.
// PostgreSQL runs in a throw-away cluster with its durable defaults (each commit flushed to disk before it
// is answered: fsync, synchronous_commit and full_page_writes on, printed at the start), as korvane-hofd
// expects of its database; SQLite runs as korvane-hofd sets it up (write-ahead log, flushed at checkpoints).
#include <sqlite3.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <vector>

#include "hof_data_text.h"
#include "hofd_fixture.h"
#include "postgres_cluster.h"
#include "postgres_hof_store.h"

namespace {

using Clock = std::chrono::steady_clock;
using hofd_test::RunningServer;
constexpr int kStoredResults = 100'000;
constexpr int kPageResults = 1'000'000;
constexpr int kClients = 32;
constexpr auto kPhase = std::chrono::seconds(4);
// Goals, as fractions of the floor's requests per second.
constexpr double kSqliteDownloadGoal = 0.9, kPostgresDownloadGoal = 0.6;
constexpr double kSqliteUploadGoal = 0.6, kPostgresUploadGoal = 0.3;
constexpr double kUploadP99GoalMs = 50;

// `count` results in one transaction, straight into the engine's table.
void FillSqlite(const std::filesystem::path& file, int count) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    const std::string sql =
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(count - 1) +
        ") INSERT INTO results (game_type, name, score, level, uploaded_at)"
        " SELECT i % 2, CAST('Filler ' || (i % 1000) AS BLOB), 1 + (i * 7919) % 500000, 1 + i % 100,"
        " 1700000000 FROM n";
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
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

// What a commit waits for in the cluster: the settings korvane-hofd's durability rests on.
void PrintDurability(const std::string& uri) {
    PGconn* connection = PQconnectdb(uri.c_str());
    std::string settings;
    for (const char* name : {"fsync", "synchronous_commit", "full_page_writes", "wal_sync_method"}) {
        PGresult* result = PQexec(connection, ("SHOW " + std::string(name)).c_str());
        settings += std::string(" ") + name + "=" +
                    (PQresultStatus(result) == PGRES_TUPLES_OK ? PQgetvalue(result, 0, 0) : "?");
        PQclear(result);
    }
    PQfinish(connection);
    std::printf("PostgreSQL cluster:%s\n", settings.c_str());
}

struct ProcessUse {
    std::string comm;  // the command's name
    long long parent = 0;
    long long ticks = 0;  // user and system clock ticks used
};

ProcessUse ReadProcessUse(const std::filesystem::path& stat) {
    std::ifstream in(stat);
    std::string line;
    std::getline(in, line);
    ProcessUse use;
    const std::size_t open = line.find('('), close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos) return use;
    use.comm = line.substr(open + 1, close - open - 1);
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    long long user = 0, system = 0;
    fields >> field >> use.parent;
    for (int i = 5; i <= 13; ++i) fields >> field;  // pgrp .. cmajflt
    fields >> user >> system;
    use.ticks = user + system;
    return use;
}

struct ProcessorTimes {
    long long busy = 0, total = 0;  // all processors, from /proc/stat
    long long processes = 0;        // of busy, what processes used (not interrupts: the loopback's are ours)
    // This process, the PostgreSQL server's processes, and the kernel's threads (which write to disk
    // what the databases flush).
    long long ours = 0;
};

ProcessorTimes ReadProcessorTimes() {
    ProcessorTimes times;
    std::ifstream stat("/proc/stat");
    std::string cpu;
    long long user, nice, system, idle, iowait, irq, softirq, steal;
    stat >> cpu >> user >> nice >> system >> idle >> iowait >> irq >> softirq >> steal;
    times.busy = user + nice + system + irq + softirq + steal;
    times.total = times.busy + idle + iowait;
    times.processes = user + nice + system + steal;
    times.ours = ReadProcessUse("/proc/self/stat").ticks;
    constexpr long long kKernelThreads = 2;  // kthreadd, the parent of every kernel thread
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        const ProcessUse use = ReadProcessUse(entry.path() / "stat");
        if (use.comm == "postgres" || use.parent == kKernelThreads) times.ours += use.ticks;
    }
    return times;
}

struct Phase {
    std::vector<double> micros;  // sorted
    int failures = 0;
    double busyPercent = 0;  // of all the machine's processors
    // Of those, what other programs took (a build on the same machine): the figures are worth little
    // when it is high. A database process that ended during the phase counts here too.
    double outsidePercent = 0;
};

// Runs `request` from kClients threads for kPhase, client c on the port c % ports.size(); every request
// on a connection of its own.
Phase RunClients(const std::vector<int>& ports,
                 const std::function<bool(httplib::Client&, int, int)>& request) {
    std::vector<std::vector<double>> perClient(kClients);
    std::atomic<int> failed = 0;
    const ProcessorTimes before = ReadProcessorTimes();
    const auto end = Clock::now() + kPhase;
    std::vector<std::thread> threads;
    for (int c = 0; c < kClients; ++c) {
        threads.emplace_back([&, c] {
            for (int i = 0; Clock::now() < end; ++i) {
                httplib::Client client("127.0.0.1", ports[static_cast<std::size_t>(c) % ports.size()]);
                client.set_read_timeout(10);
                client.set_tcp_nodelay(true);
                const auto start = Clock::now();
                if (!request(client, c, i)) ++failed;
                perClient[static_cast<std::size_t>(c)].push_back(
                    std::chrono::duration<double, std::micro>(Clock::now() - start).count());
            }
        });
    }
    for (auto& thread : threads) thread.join();
    const ProcessorTimes after = ReadProcessorTimes();
    Phase phase;
    phase.failures = failed;
    const double total = static_cast<double>(std::max(1LL, after.total - before.total));
    phase.busyPercent = 100.0 * static_cast<double>(after.busy - before.busy) / total;
    phase.outsidePercent = std::max(
        0.0, 100.0 * static_cast<double>((after.processes - before.processes) - (after.ours - before.ours)) /
                 total);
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

double PerSecond(const Phase& phase) {
    return static_cast<double>(phase.micros.size()) / static_cast<double>(kPhase.count());
}

struct Load {
    Phase uploads;
    Phase downloads;
};

Load RunLoad(const std::vector<int>& ports) {
    Load load;
    load.uploads = RunClients(ports, [](httplib::Client& client, int c, int i) {
        const int score = 1 + (c * 1'000'003 + i) % 9'000'000;
        const auto response = hofd_test::Post(client, hofd_test::UploadForm("Bench", score, i % 2, 50));
        return response && response->status == 200;
    });
    load.downloads = RunClients(ports, [](httplib::Client& client, int, int i) {
        const auto response = client.Get("/korvane/hof_data.txt?" + std::to_string(i));
        return response && response->status == 200 && hofd_test::ParseDownload(response->body).size() == 30;
    });
    return load;
}

void Report(const std::string& what, const Load& load, const Load* floor, double uploadGoal,
            double downloadGoal) {
    const auto ratio = [](const Phase& phase, const Phase& base) {
        return PerSecond(phase) / PerSecond(base);
    };
    std::printf(
        "%-22s | uploads %6.0f/s, median %6.2f ms, p99 %7.2f ms, %d failed, CPU %3.0f%% (others %2.0f%%) |"
        " downloads %6.0f/s, median %5.2f ms, p99 %6.2f ms, %d failed, CPU %3.0f%% (others %2.0f%%)\n",
        what.c_str(), PerSecond(load.uploads), PercentileMs(load.uploads.micros, 0.5),
        PercentileMs(load.uploads.micros, 0.99), load.uploads.failures, load.uploads.busyPercent,
        load.uploads.outsidePercent, PerSecond(load.downloads), PercentileMs(load.downloads.micros, 0.5),
        PercentileMs(load.downloads.micros, 0.99), load.downloads.failures, load.downloads.busyPercent,
        load.downloads.outsidePercent);
    if (floor) {
        const double up = ratio(load.uploads, floor->uploads), down = ratio(load.downloads, floor->downloads);
        const double p99 = PercentileMs(load.uploads.micros, 0.99);
        std::printf(
            "%-22s | uploads %.2fx the floor (goal %.2fx: %s), p99 %s %.0f ms | downloads %.2fx the floor"
            " (goal %.2fx: %s)\n",
            "", up, uploadGoal, up >= uploadGoal ? "met" : "NOT met",
            p99 < kUploadP99GoalMs ? "under" : "NOT under", kUploadP99GoalMs, down, downloadGoal,
            down >= downloadGoal ? "met" : "NOT met");
    }
    std::fflush(stdout);
}

// The floor: the same answers from memory, over the clients' own HTTP library with korvane-hofd's
// thread count.
Load MeasureFloor(const std::string& download) {
    httplib::Server server;
    server.new_task_queue = [] { return new httplib::ThreadPool(HofServerOptions{}.threads); };
    server.set_tcp_nodelay(true);
    server.Post(std::string(hof_protocol::kUploadPath),
                [](const httplib::Request&, httplib::Response& response) {
                    response.set_content(std::string(hof_protocol::kUploadSucceeded) + "\r\n",
                                         "text/plain; charset=windows-1252");
                });
    server.Get(R"(/korvane/hof_data\.txt(\?.*)?)",
               [&download](const httplib::Request&, httplib::Response& response) {
                   response.set_content(download, "text/plain; charset=windows-1252");
               });
    // The library listens with a queue of 5; the floor gets the system's largest, as korvane-hofd does, so
    // that resent SYNs slow neither.
    int listening = -1;
    server.set_socket_options([&listening](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listening = socket;
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    listen(listening, SOMAXCONN);
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Load load = RunLoad({port});
    server.stop();
    thread.join();
    Report("floor (static server)", load, nullptr, 0, 0);
    return load;
}

void Measure(const char* engine, int instances, const std::function<std::unique_ptr<HofStore>()>& openStore,
             const Load& floor, double uploadGoal, double downloadGoal) {
    std::vector<std::unique_ptr<RunningServer>> servers;
    std::vector<int> ports;
    for (int i = 0; i < instances; ++i) {
        servers.push_back(std::make_unique<RunningServer>(openStore(), hofd_test::UnlimitedOptions()));
        ports.push_back(servers.back()->port());
    }
    Report(
        std::string(engine) + " " + std::to_string(instances) + (instances == 1 ? " instance" : " instances"),
        RunLoad(ports), &floor, uploadGoal, downloadGoal);
}

// The page over 1,000,000 results, each load right after an upload, so that the tables are read again.
void MeasurePageLoad() {
    hofd_test::TempFolder folder;
    const std::filesystem::path file = folder.path() / "hof.db";
    OpenSqliteHofStore(file);
    FillSqlite(file, kPageResults);
    RunningServer server(OpenSqliteHofStore(file), hofd_test::UnlimitedOptions());
    auto client = server.Client();
    std::vector<double> fresh, cached;
    for (int i = 0; i < 50; ++i) {
        hofd_test::Post(client, hofd_test::UploadForm("Page", 600'000 + i, i % 2, 9));
        auto start = Clock::now();
        const auto first = client.Get("/");
        fresh.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        start = Clock::now();
        const auto again = client.Get("/");
        cached.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        if (!first || first->status != 200 || !again || again->status != 200)
            std::printf("page load failed\n");
    }
    std::sort(fresh.begin(), fresh.end());
    std::sort(cached.begin(), cached.end());
    std::printf(
        "page over %d results (SQLite), at the client over loopback | after an upload: median %.2f ms, "
        "max %.2f ms | unchanged: median %.2f ms (goal under 50 ms: %s)\n",
        kPageResults, PercentileMs(fresh, 0.5), fresh.back() / 1000, PercentileMs(cached, 0.5),
        fresh.back() / 1000 < 50 ? "met" : "NOT met");
    std::fflush(stdout);
}

}  // namespace

// Arguments name the parts to run (sqlite, page, postgres); none runs them all.
int main(int argc, char** argv) {
    const std::vector<std::string> parts(argv + 1, argv + argc);
    const auto runs = [&parts](const std::string& part) {
        return parts.empty() || std::find(parts.begin(), parts.end(), part) != parts.end();
    };
    std::printf(
        "%d results stored before each run, %d clients, a connection per request, %lld s per phase, "
        "%u processors\n",
        kStoredResults, kClients, static_cast<long long>(kPhase.count()),
        std::thread::hardware_concurrency());
    HofTables sample;
    for (int i = 0; i < hof_protocol::kPlaces; ++i)
        for (auto& table : sample)
            table.push_back({"Filler " + std::to_string(i), 499'999 - i, 50, 0, 1'700'000'000});
    const std::string download = FormatHofData(sample);

    if (runs("sqlite")) {
        for (const int instances : {1, 3}) {
            // The floor right before each configuration, so that both see the same machine.
            const Load sqliteFloor = MeasureFloor(download);
            hofd_test::TempFolder folder;
            const std::filesystem::path file = folder.path() / "hof.db";
            OpenSqliteHofStore(file);
            FillSqlite(file, kStoredResults);
            Measure(
                "SQLite", instances, [&] { return OpenSqliteHofStore(file); }, sqliteFloor, kSqliteUploadGoal,
                kSqliteDownloadGoal);
        }
    }
    if (runs("page")) MeasurePageLoad();
    if (!runs("postgres")) return 0;
    if (hofd_test::PostgresCluster::BinaryFolder().empty()) {
        std::printf("PostgreSQL: skipped, %s\n", hofd_test::PostgresCluster::kMissing);
        return 0;
    }
    hofd_test::PostgresCluster cluster(/*durable=*/true);
    PrintDurability(cluster.Uri("postgres"));
    PostgresStoreOptions postgres;
    postgres.connections = static_cast<int>(HofServerOptions{}.threads);  // as korvane-hofd sizes its pool
    for (const int instances : {1, 3}) {
        const Load postgresFloor = MeasureFloor(download);
        const std::string uri = cluster.CreateDatabase();
        OpenPostgresHofStore(uri, postgres);
        FillPostgres(uri);
        Measure(
            "PostgreSQL", instances, [&] { return OpenPostgresHofStore(uri, postgres); }, postgresFloor,
            kPostgresUploadGoal, kPostgresDownloadGoal);
    }
    return 0;
}
