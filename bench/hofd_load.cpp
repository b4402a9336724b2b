// The hall-of-fame server under load on this machine, on each storage engine with one and with three
// server instances sharing the database (in this process, each with its own store): a database of
// 100,000 results, then 32 loopback clients spread over the instances, each opening a connection per
// request as the game does, first uploading as fast as they can, then downloading the tables. Reports
// requests per second, latency (median and 99th percentile over every request) and how busy the
// machine's processors were, beside the floor: korvane-hofd's own listener, with the same workers,
// answering the same bytes from memory, with no database and nothing else in between. Floor and server
// take turns, three runs each (floor, server, floor, server, ...) after one of each not counted, so that
// a change in the machine's load falls on both. Then the page's load time over 1,000,000 results, right after
// an upload made the server read the tables again, over thousands of loads; then the answers while the
// database is frozen, and while one address floods the server with connections. PostgreSQL runs in a
// throw-away cluster with its durable defaults (each commit flushed to disk before it is answered: fsync,
// synchronous_commit and full_page_writes on, printed at the start), as korvane-hofd expects of its database;
// SQLite runs as korvane-hofd sets it up (write-ahead log, flushed at checkpoints).
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "hof_data_text.h"
#include "hofd_fixture.h"
#include "http_listener.h"
#include "postgres_cluster.h"
#include "postgres_hof_store.h"
#include "raw_connection.h"

namespace {

using Clock = std::chrono::steady_clock;
using hofd_test::RunningServer;
constexpr int kStoredResults = 100'000;
constexpr int kPageResults = 1'000'000;
constexpr int kClients = 32;
constexpr auto kPhase = std::chrono::seconds(2);
constexpr int kTurns = 3;  // runs each of the floor and the server, taking turns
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

struct Load {
    Phase uploads;
    Phase downloads;
    int runs = 0;  // phases of kPhase each, merged
};

double PerSecond(const Phase& phase, const Load& load) {
    return static_cast<double>(phase.micros.size()) / static_cast<double>(kPhase.count() * load.runs);
}

// Every request of both runs; the processors' use averaged.
Phase Merged(const Phase& a, const Phase& b, int runsOfA) {
    Phase merged;
    merged.micros = a.micros;
    merged.micros.insert(merged.micros.end(), b.micros.begin(), b.micros.end());
    std::sort(merged.micros.begin(), merged.micros.end());
    merged.failures = a.failures + b.failures;
    merged.busyPercent = (a.busyPercent * runsOfA + b.busyPercent) / (runsOfA + 1);
    merged.outsidePercent = (a.outsidePercent * runsOfA + b.outsidePercent) / (runsOfA + 1);
    return merged;
}

void Add(Load& total, const Load& run) {
    total.uploads = Merged(total.uploads, run.uploads, total.runs);
    total.downloads = Merged(total.downloads, run.downloads, total.runs);
    ++total.runs;
}

Load RunLoad(const std::vector<int>& ports) {
    Load load;
    load.runs = 1;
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
    const auto ratio = [&load, floor](const Phase& phase, const Phase& base) {
        return PerSecond(phase, load) / PerSecond(base, *floor);
    };
    std::printf(
        "%-22s | uploads %6.0f/s, median %6.2f ms, p99 %7.2f ms, %d failed, CPU %3.0f%% (others %2.0f%%) |"
        " downloads %6.0f/s, median %5.2f ms, p99 %6.2f ms, %d failed, CPU %3.0f%% (others %2.0f%%) |"
        " %zu + %zu requests\n",
        what.c_str(), PerSecond(load.uploads, load), PercentileMs(load.uploads.micros, 0.5),
        PercentileMs(load.uploads.micros, 0.99), load.uploads.failures, load.uploads.busyPercent,
        load.uploads.outsidePercent, PerSecond(load.downloads, load),
        PercentileMs(load.downloads.micros, 0.5), PercentileMs(load.downloads.micros, 0.99),
        load.downloads.failures, load.downloads.busyPercent, load.downloads.outsidePercent,
        load.uploads.micros.size(), load.downloads.micros.size());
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

// The floor: korvane-hofd's own listener and workers answering the same bytes from memory.
class Floor {
  public:
    explicit Floor(const std::string& download)
        : listener_(Options(),
                    [&download](const HttpRequest& request, const std::string&) {
                        HttpResponse response;
                        response.body = request.method == "POST"
                                            ? std::string(hof_protocol::kUploadSucceeded) + "\r\n"
                                            : download;
                        return response;
                    },
                    {}) {
        port_ = listener_.Bind("127.0.0.1", 0);
        thread_ = std::thread([this] { listener_.Run(); });
    }
    ~Floor() {
        listener_.Stop();
        thread_.join();
    }
    int port() const { return port_; }

  private:
    static HttpListenerOptions Options() {
        HttpListenerOptions options;
        options.workers = HofServerOptions{}.threads;
        return options;
    }
    HttpListener listener_;
    int port_ = -1;
    std::thread thread_;
};

// The floor and the server instances over one database, taking turns.
void Measure(const char* engine, int instances, const std::function<std::unique_ptr<HofStore>()>& openStore,
             const std::string& download, double uploadGoal, double downloadGoal) {
    std::vector<std::unique_ptr<RunningServer>> servers;
    std::vector<int> ports;
    for (int i = 0; i < instances; ++i) {
        servers.push_back(std::make_unique<RunningServer>(openStore(), hofd_test::UnlimitedOptions()));
        ports.push_back(servers.back()->port());
    }
    const Floor floor(download);
    // One turn each not counted: the database's first commits create its log files and fill its caches.
    RunLoad({floor.port()});
    RunLoad(ports);
    Load floorLoad, serverLoad;
    std::string rates;
    for (int turn = 0; turn < kTurns; ++turn) {
        const Load floorRun = RunLoad({floor.port()});
        const Load serverRun = RunLoad(ports);
        char pair[96];
        std::snprintf(pair, sizeof pair, " %.0f/%.0f up, %.0f/%.0f down;",
                      PerSecond(serverRun.uploads, serverRun), PerSecond(floorRun.uploads, floorRun),
                      PerSecond(serverRun.downloads, serverRun), PerSecond(floorRun.downloads, floorRun));
        rates += pair;
        Add(floorLoad, floorRun);
        Add(serverLoad, serverRun);
    }
    const std::string what =
        std::string(engine) + " " + std::to_string(instances) + (instances == 1 ? " instance" : " instances");
    Report("floor (same listener)", floorLoad, nullptr, 0, 0);
    Report(what, serverLoad, &floorLoad, uploadGoal, downloadGoal);
    std::printf("%-22s | each turn, server/floor per second:%s\n", "", rates.c_str());
    std::fflush(stdout);
}

// The page over 1,000,000 results, each load right after an upload (whose answer waits for the tables
// to be read again).
void MeasurePageLoad() {
    constexpr int kLoads = 2000;
    hofd_test::TempFolder folder;
    const std::filesystem::path file = folder.path() / "hof.db";
    OpenSqliteHofStore(file);
    FillSqlite(file, kPageResults);
    RunningServer server(OpenSqliteHofStore(file), hofd_test::UnlimitedOptions());
    auto client = server.Client();
    std::vector<double> uploadAndPage, page;
    int failed = 0;
    for (int i = 0; i < kLoads; ++i) {
        const auto start = Clock::now();
        const auto upload = hofd_test::Post(client, hofd_test::UploadForm("Page", 600'000 + i, i % 2, 9));
        const auto pageStart = Clock::now();
        const auto shown = client.Get("/");
        const auto end = Clock::now();
        uploadAndPage.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        page.push_back(std::chrono::duration<double, std::micro>(end - pageStart).count());
        if (!upload || upload->status != 200 || !shown || shown->status != 200 ||
            shown->body.find(std::to_string(600'000 + i)) == std::string::npos)
            ++failed;
    }
    std::sort(uploadAndPage.begin(), uploadAndPage.end());
    std::sort(page.begin(), page.end());
    std::printf(
        "page over %d results (SQLite), %d loads each right after an upload, %d without the upload shown |"
        " page: median %.2f ms, p99 %.2f ms (goal under 50 ms: %s) | upload and page: median %.2f ms, p99 "
        "%.2f ms\n",
        kPageResults, kLoads, failed, PercentileMs(page, 0.5), PercentileMs(page, 0.99),
        PercentileMs(page, 0.99) < 50 ? "met" : "NOT met", PercentileMs(uploadAndPage, 0.5),
        PercentileMs(uploadAndPage, 0.99));
    std::fflush(stdout);
}

std::string Decimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Latencies of one kind of request, with the statuses seen.
struct Answers {
    std::vector<double> micros;
    std::map<int, int> statuses;  // -1: no answer
    // `start` to `end`, taken before the lock that guards these answers.
    void Add(Clock::time_point start, Clock::time_point end, int status) {
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        ++statuses[status];
    }
    std::string Summary() const {
        std::vector<double> sorted = micros;
        std::sort(sorted.begin(), sorted.end());
        std::string text = std::to_string(sorted.size()) + " requests, max " +
                           std::to_string(sorted.empty() ? 0 : static_cast<int>(sorted.back() / 1000)) +
                           " ms, median " + Decimal(PercentileMs(sorted, 0.5)) + " ms, p99 " +
                           Decimal(PercentileMs(sorted, 0.99)) + " ms, statuses";
        for (const auto& [status, count] : statuses)
            text += " " + std::to_string(status) + "x" + std::to_string(count);
        return text;
    }
    double MaxMs() const {
        return micros.empty() ? 0 : *std::max_element(micros.begin(), micros.end()) / 1000;
    }
};

// A PostgreSQL database frozen (its processes stopped) for kFreeze under reads, uploads and health
// checks; then every acknowledged upload looked for.
void MeasureFreeze() {
    constexpr auto kFreeze = std::chrono::seconds(30);
    hofd_test::PostgresCluster cluster;
    const std::string uri = cluster.CreateDatabase();
    RunningServer server(OpenPostgresHofStore(uri, {}), hofd_test::UnlimitedOptions());
    {
        auto client = server.Client();
        hofd_test::Post(client, hofd_test::UploadForm("Before", 1, 0, 1));
    }
    std::mutex mutex;
    Answers reads, uploads, health, readsBefore;
    std::vector<int> acknowledged;
    std::atomic<bool> frozen = false, thawed = false, done = false;
    Clock::time_point frozenAt;
    double firstHealth503 = -1;
    std::vector<std::thread> clients;
    const auto until = [&] { return done.load(); };
    for (int c = 0; c < 4; ++c)
        clients.emplace_back([&, c] {
            httplib::Client client = server.Client();
            client.set_read_timeout(10);
            const char* paths[] = {"/korvane/hof_data.txt?1", "/", "/korvane/hof.json"};
            for (int i = 0; !until(); ++i) {
                const auto start = Clock::now();
                const auto answer = client.Get(paths[(c + i) % 3]);
                const auto end = Clock::now();
                const int status = answer ? answer->status : -1;
                {
                    std::lock_guard lock(mutex);
                    if (frozen)
                        reads.Add(start, end, status);
                    else if (!thawed)
                        readsBefore.Add(start, end, status);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    for (int c = 0; c < 4; ++c)
        clients.emplace_back([&, c] {
            httplib::Client client = server.Client();
            client.set_read_timeout(10);
            for (int i = 0; !until(); ++i) {
                const int score = 1000 + c * 100'000 + i;
                const bool during = frozen;
                const auto start = Clock::now();
                const auto answer = hofd_test::Post(client, hofd_test::UploadForm("Freeze", score, 0, 1));
                const auto end = Clock::now();
                std::lock_guard lock(mutex);
                if (answer && answer->status == 200) acknowledged.push_back(score);
                if (during) uploads.Add(start, end, answer ? answer->status : -1);
            }
        });
    clients.emplace_back([&] {
        httplib::Client client = server.Client();
        client.set_read_timeout(10);
        while (!until()) {
            const bool during = frozen;
            const auto start = Clock::now();
            const auto answer = client.Get("/healthz");
            const auto end = Clock::now();
            const int status = answer ? answer->status : -1;
            if (during) {
                std::lock_guard lock(mutex);
                health.Add(start, end, status);
                if (status == 503 && firstHealth503 < 0)
                    firstHealth503 = std::chrono::duration<double>(end - frozenAt).count();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
    });
    std::this_thread::sleep_for(std::chrono::seconds(3));
    frozenAt = Clock::now();
    cluster.Signal(SIGSTOP);
    frozen = true;
    std::this_thread::sleep_for(kFreeze);
    thawed = true;
    frozen = false;
    cluster.Signal(SIGCONT);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    done = true;
    for (auto& client : clients) client.join();
    // The pool comes back by itself, its attempts spaced out.
    HofTables tables;
    for (const auto deadline = Clock::now() + std::chrono::seconds(30); Clock::now() < deadline;) {
        try {
            tables = server.store().Best(1'000'000);
            break;
        } catch (const HofStoreError&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
    std::set<int> stored;
    for (const auto& table : tables)
        for (const HofResult& result : table) stored.insert(result.score);
    int lost = 0;
    for (const int score : acknowledged) lost += stored.count(score) ? 0 : 1;
    std::printf("PostgreSQL frozen %lld s | downloads, pages, JSON: %s (goal under 100 ms: %s)\n",
                static_cast<long long>(kFreeze.count()), reads.Summary().c_str(),
                reads.MaxMs() < 100 ? "met" : "NOT met");
    std::printf("%-22s | the same, the 3 s before the freeze: %s\n", "", readsBefore.Summary().c_str());
    std::printf("%-22s | uploads: %s (goal 503 within 5.5 s: %s)\n", "", uploads.Summary().c_str(),
                uploads.MaxMs() < 5500 && !uploads.statuses.count(200) ? "met" : "NOT met");
    std::printf("%-22s | /healthz: %s; first 503 %.1f s into the freeze (goal within 5.5 s: %s)\n", "",
                health.Summary().c_str(), firstHealth503,
                firstHealth503 >= 0 && firstHealth503 < 5.5 ? "met" : "NOT met");
    std::printf("%-22s | %zu uploads acknowledged in all, %d of them lost\n", "", acknowledged.size(), lost);
    std::fflush(stdout);
}

// One address holding kFlood silent connections, re-opening every 0.5 s those the server closed, while
// another address asks for the health check ten times.
void MeasureFlood() {
    constexpr int kFlood = 4200;
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    hofd_test::TempFolder folder;
    RunningServer server(OpenSqliteHofStore(folder.path() / "hof.db"), hofd_test::UnlimitedOptions());
    std::vector<std::unique_ptr<hofd_test::RawConnection>> flood(kFlood);
    const auto refill = [&] {
        for (auto& connection : flood)
            if (!connection || connection->ClosedByServer(0))
                connection = std::make_unique<hofd_test::RawConnection>(server.port(), "127.0.0.3");
    };
    Answers probes;
    for (int probe = 0; probe < 10; ++probe) {
        refill();
        const auto start = Clock::now();
        hofd_test::RawConnection connection(server.port(), "127.0.0.2");
        connection.Send("GET /healthz HTTP/1.1\r\nHost: hof\r\nConnection: close\r\n\r\n");
        const std::string answer = connection.Read(5000, "OK");
        probes.Add(start, Clock::now(), answer.rfind("HTTP/1.1 200", 0) == 0 ? 200 : -1);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    std::printf(
        "%d connections from one address, re-opened every 0.5 s | another address: %s (goal under 100 ms, 10 "
        "of 10: %s)\n",
        kFlood, probes.Summary().c_str(),
        probes.MaxMs() < 100 && probes.statuses[200] == 10 ? "met" : "NOT met");
    std::fflush(stdout);
}

}  // namespace

// Arguments name the parts to run (sqlite, page, postgres, freeze, flood); none runs them all.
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
            hofd_test::TempFolder folder;
            const std::filesystem::path file = folder.path() / "hof.db";
            OpenSqliteHofStore(file);
            FillSqlite(file, kStoredResults);
            Measure(
                "SQLite", instances, [&] { return OpenSqliteHofStore(file); }, download, kSqliteUploadGoal,
                kSqliteDownloadGoal);
        }
    }
    if (runs("page")) MeasurePageLoad();
    if (runs("flood")) MeasureFlood();
    const bool needsPostgres = runs("postgres") || runs("freeze");
    if (needsPostgres && hofd_test::PostgresCluster::BinaryFolder().empty()) {
        std::printf("PostgreSQL: skipped, %s\n", hofd_test::PostgresCluster::kMissing);
        return 0;
    }
    if (runs("freeze")) MeasureFreeze();
    if (!runs("postgres")) return 0;
    hofd_test::PostgresCluster cluster(/*durable=*/true);
    PrintDurability(cluster.Uri("postgres"));
    PostgresStoreOptions postgres;
    postgres.connections = static_cast<int>(HofServerOptions{}.threads);  // as korvane-hofd sizes its pool
    for (const int instances : {1, 3}) {
        const std::string uri = cluster.CreateDatabase();
        OpenPostgresHofStore(uri, postgres);
        FillPostgres(uri);
        Measure(
            "PostgreSQL", instances, [&] { return OpenPostgresHofStore(uri, postgres); }, download,
            kPostgresUploadGoal, kPostgresDownloadGoal);
    }
    return 0;
}
