// The daily crossword's table on each storage engine: one date filled with 1,000,000 results, then, over
// hundreds of requests each (a connection per request, as the game makes them), the latency of that
// date's JSON and of one player's place (?name= of a player drawn at random, anywhere in the table).
// Beside them, from the same run and taken in turns with them, the floor: the same JSON of a date with
// 15 results, and the round trip of /healthz. Goal: p99 under 20 ms.
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "base/utc_time.h"
#include "hofd_fixture.h"
#include "postgres_cluster.h"
#include "postgres_hof_store.h"

namespace {

using Clock = std::chrono::steady_clock;
using hofd_test::RunningServer;

constexpr int kResults = 1'000'000;
constexpr int kFloorResults = 15;
constexpr int kRequests = 600;  // of each kind
constexpr double kGoalMs = 20;
constexpr std::string_view kBigDate = "2027-01-12", kSmallDate = "2027-01-11";

// The counts the store keeps as results come, made at once for the day.
std::string Counts(const std::string& day, int count) {
    return "INSERT INTO daily_players VALUES (" + day + ", " + std::to_string(count) +
           ", 1800000000); INSERT INTO daily_scores SELECT day, score, count(*) FROM daily_results WHERE day "
           "= " +
           day + " GROUP BY day, score";
}

// The rows of result i: scores that tie often (as a day's do), then moves and seconds.
std::string Rows(const std::string& day, const char* name) {
    return std::string("SELECT ") + day + ", " + name +
           ", (i * 7919) % 2000, 1 + (i * 31) % 200, 1 + (i * 17) % 3600, 1800000000";
}

void FillSqlite(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    const auto fill = [db](int64_t day, int count) {
        const std::string d = std::to_string(day);
        const std::string sql =
            "BEGIN; WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(count - 1) +
            ") INSERT INTO daily_results (day, name, score, moves, seconds, uploaded_at) " +
            Rows(d, "CAST('P' || i AS BLOB)") + " FROM n; " + Counts(d, count) + "; COMMIT; ANALYZE;";
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    };
    fill(*base::ParseUtcDate(kBigDate), kResults);
    fill(*base::ParseUtcDate(kSmallDate), kFloorResults);
    sqlite3_close(db);
}

void FillPostgres(const std::string& uri) {
    PGconn* connection = PQconnectdb(uri.c_str());
    const auto fill = [connection](int64_t day, int count) {
        const std::string d = std::to_string(day);
        const std::string sql = "INSERT INTO daily_results (day, name, score, moves, seconds, uploaded_at) " +
                                Rows(d, "convert_to('P' || i, 'LATIN1')") +
                                " FROM generate_series(0::int8, " + std::to_string(count - 1) + ") AS i; " +
                                Counts(d, count);
        PGresult* result = PQexec(connection, sql.c_str());
        if (PQresultStatus(result) != PGRES_COMMAND_OK) std::printf("fill: %s", PQerrorMessage(connection));
        PQclear(result);
    };
    fill(*base::ParseUtcDate(kBigDate), kResults);
    fill(*base::ParseUtcDate(kSmallDate), kFloorResults);
    PQclear(PQexec(connection, "VACUUM ANALYZE daily_results"));
    PQfinish(connection);
}

struct Series {
    const char* what;
    bool floor;
    std::function<std::string()> path;
    std::vector<double> ms;
};

double Percentile(std::vector<double> ms, double fraction) {
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(ms.size())))];
}

void Measure(const char* engine, RunningServer& server) {
    // The fill must have reached the server's tables, or the figures would be of an empty day.
    const DailyStandings filled = server.store().Daily(*base::ParseUtcDate(kBigDate), 15, "P123456");
    if (filled.players != kResults || filled.top.size() != 15 || !filled.own) {
        std::printf("%s: the day was not filled (%lld players)\n", engine,
                    static_cast<long long>(filled.players));
        return;
    }
    std::mt19937 draw(7);
    std::uniform_int_distribution<int> player(0, kResults - 1);
    const std::string big = "/korvane/daily/" + std::string(kBigDate) + ".json";
    std::vector<Series> series = {
        {"day's JSON, 1,000,000 results", false, [&] { return big; }, {}},
        {"one player's place (?name=)",
         false,
         [&] { return big + "?name=P" + std::to_string(player(draw)); },
         {}},
        {"floor: day's JSON, 15 results",
         true,
         [] { return "/korvane/daily/" + std::string(kSmallDate) + ".json"; },
         {}},
        {"floor: /healthz round trip", true, [] { return std::string("/healthz"); }, {}},
    };
    for (int turn = -1; turn < kRequests; ++turn) {  // turn -1 warms up, uncounted
        for (Series& s : series) {
            const std::string path = s.path();
            auto client = server.Client();
            const auto start = Clock::now();
            const auto response = client.Get(path);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (!response || response->status != 200) {
                std::printf("%s: %s failed\n", engine, path.c_str());
                return;
            }
            if (turn >= 0) s.ms.push_back(ms);
        }
    }
    for (const Series& s : series) {
        const double p99 = Percentile(s.ms, 0.99);
        std::printf("%-10s %-32s p50 %6.2f ms  p99 %6.2f ms%s\n", engine, s.what, Percentile(s.ms, 0.5), p99,
                    !s.floor ? (p99 < kGoalMs ? "  (goal met)" : "  (GOAL MISSED)") : "");
    }
}

HofServerOptions Options() {
    HofServerOptions options = hofd_test::UnlimitedOptions();
    options.utcNow = [] { return *base::ParseUtcDate(kBigDate) * 86400 + 43200; };
    options.dailyMaximum = [](int64_t) { return 5000; };
    return options;
}

}  // namespace

int main() {
    std::printf("%d requests of each kind, taken in turns, a connection each\n", kRequests);
    {
        hofd_test::TempFolder folder;
        const auto file = folder.path() / "hof.db";
        OpenSqliteHofStore(file);  // the schema
        FillSqlite(file);
        RunningServer server(OpenSqliteHofStore(file), Options());
        Measure("SQLite", server);
    }
    hofd_test::PostgresCluster* cluster = hofd_test::SharedPostgres();
    if (!cluster) {
        std::printf("PostgreSQL: %s\n", hofd_test::PostgresCluster::kMissing);
        return 0;
    }
    const std::string uri = cluster->CreateDatabase();
    OpenPostgresHofStore(uri, {});  // the schema
    FillPostgres(uri);
    RunningServer server(OpenPostgresHofStore(uri, {}), Options());
    Measure("PostgreSQL", server);
    return 0;
}
