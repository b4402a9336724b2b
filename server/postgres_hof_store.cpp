#include "postgres_hof_store.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

#include "commit_group.h"
#include "postgres_pool.h"

namespace {

// The most uploads one transaction stores.
constexpr std::size_t kMaxBatch = 64;

// Held by the instance that creates or updates the schema; the others wait for it.
constexpr const char* kSchemaLock = "SELECT pg_advisory_xact_lock(7469837262010001)";

// Schema version N is reached by running kMigrations[N - 1]; korvane_schema keeps the version reached.
constexpr const char* kMigrations[] = {
    "CREATE TABLE results ("
    " id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"  // upload order, the tie-breaker
    " game_type integer NOT NULL CHECK (game_type IN (0, 1)),"
    " name bytea NOT NULL,"  // Windows-1252 bytes, not UTF-8
    " score integer NOT NULL,"
    " level integer NOT NULL,"
    " uploaded_at bigint NOT NULL);"
    // Serves the best-first reading and the search for an upload sent again.
    "CREATE INDEX results_best ON results (game_type, score DESC, id);",
};

constexpr Oid kInt4 = 23;
constexpr Oid kInt8 = 20;
constexpr Oid kBytea = 17;

// An upload sent again (see kRetryWindowSeconds) waits for the first to commit, so that two instances
// cannot both find the result missing; the lock is taken in its own statement so the search after it
// sees the other's commit.
constexpr const char* kLockResult = "SELECT pg_advisory_xact_lock($1, $2)";
constexpr const char* kInsert =
    "INSERT INTO results (game_type, name, score, level, uploaded_at)"
    " SELECT $1, $2, $3, $4, $5 WHERE NOT EXISTS (SELECT 1 FROM results"
    " WHERE game_type = $1 AND score = $3 AND name = $2 AND level = $4 AND uploaded_at >= $6)";
// Both tables in one statement, each cut to $1 places.
constexpr const char* kBestOfBoth =
    "SELECT game_type, name, score, level, uploaded_at FROM ("
    " (SELECT * FROM results WHERE game_type = 0 ORDER BY score DESC, id LIMIT $1)"
    " UNION ALL"
    " (SELECT * FROM results WHERE game_type = 1 ORDER BY score DESC, id LIMIT $1)) best"
    " ORDER BY game_type, score DESC, id";
// Moves on with every commit anywhere in the cluster: a cheap sign that the tables may have changed.
constexpr const char* kVersion = "SELECT pg_current_wal_lsn()::text";

PgResult Execute(PGconn* connection, const char* sql, ExecStatusType expected, const char* what) {
    PgResult result(PQexec(connection, sql));
    CheckPgResult(connection, result, expected, what);
    return result;
}

void Prepare(PGconn* connection, const char* name, const char* sql, std::initializer_list<Oid> types) {
    PgResult result(PQprepare(connection, name, sql, static_cast<int>(types.size()), std::data(types)));
    CheckPgResult(connection, result, PGRES_COMMAND_OK, "cannot prepare a statement");
}

void PrepareStatements(PGconn* connection) {
    Prepare(connection, "lock_result", kLockResult, {kInt4, kInt4});
    Prepare(connection, "insert", kInsert, {kInt4, kBytea, kInt4, kInt4, kInt8, kInt8});
    Prepare(connection, "best", kBestOfBoth, {kInt4});
    Prepare(connection, "version", kVersion, {});
}

void MigrateSchema(PGconn* connection) {
    Execute(connection, "BEGIN", PGRES_COMMAND_OK, "cannot begin");
    Execute(connection, kSchemaLock, PGRES_TUPLES_OK, "cannot lock the schema");
    Execute(connection, "CREATE TABLE IF NOT EXISTS korvane_schema (version integer NOT NULL)",
            PGRES_COMMAND_OK, "cannot create the schema table");
    const PgResult found = Execute(connection, "SELECT max(version) FROM korvane_schema", PGRES_TUPLES_OK,
                                   "cannot read the schema");
    const int version = PQgetisnull(found.get(), 0, 0) ? 0 : std::atoi(PQgetvalue(found.get(), 0, 0));
    constexpr int kLatest = static_cast<int>(std::size(kMigrations));
    if (version > kLatest) throw HofStoreError("the database was made by a newer korvane-hofd");
    for (int next = version; next < kLatest; ++next)
        Execute(connection, kMigrations[next], PGRES_COMMAND_OK, "cannot update the schema");
    if (version < kLatest) {
        Execute(connection, "DELETE FROM korvane_schema", PGRES_COMMAND_OK, "cannot update the schema");
        const std::string record = "INSERT INTO korvane_schema VALUES (" + std::to_string(kLatest) + ")";
        Execute(connection, record.c_str(), PGRES_COMMAND_OK, "cannot update the schema");
    }
    Execute(connection, "COMMIT", PGRES_COMMAND_OK, "cannot commit the schema");
}

struct PipelineStep {
    std::function<int()> send;  // a PQsend... call
    ExecStatusType expected;
};

// Sends every step, then reads every answer; throws as ThrowPgError does for the first that failed (the
// server skips the steps after it, and the transaction they were in is rolled back).
void RunPipeline(PGconn* connection, const char* what, const std::vector<PipelineStep>& steps) {
    if (!PQenterPipelineMode(connection)) ThrowPgError(connection, nullptr, what);
    bool sent = true;
    for (const PipelineStep& step : steps) sent = sent && step.send();
    sent = sent && PQpipelineSync(connection);
    PgResult failure;
    bool failed = !sent;
    if (sent) {
        for (const PipelineStep& step : steps) {
            PgResult answer(PQgetResult(connection));
            if (!answer) {  // the connection is gone
                failed = true;
                break;
            }
            if (!failed && PQresultStatus(answer.get()) != step.expected) {
                failed = true;
                failure = std::move(answer);
            }
            while (PgResult(PQgetResult(connection))) {
            }
        }
        const PgResult sync(PQgetResult(connection));
        failed = failed || !sync || PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC;
    }
    PQexitPipelineMode(connection);
    if (!failed) return;
    ThrowPgError(connection, failure, what);
}

// Binary results come in network byte order.
int32_t ReadInt4(const PGresult* result, int row, int column) {
    uint32_t value = 0;
    std::memcpy(&value, PQgetvalue(result, row, column), sizeof value);
    return static_cast<int32_t>(ntohl(value));
}
int64_t ReadInt8(const PGresult* result, int row, int column) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(PQgetvalue(result, row, column));
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value = (value << 8) | bytes[i];
    return static_cast<int64_t>(value);
}

class PostgresHofStore final : public HofStore {
  public:
    PostgresHofStore(const std::string& uri, const PostgresStoreOptions& options)
        : pool_({uri, options.connections, options.statementTimeout, options.connectTimeout,
                 PrepareStatements}),
          // Half the connections commit uploads at most, so that downloads always find one.
          commits_(std::max(1, options.connections / 2), kMaxBatch) {
        MigrateSchema(pool_.Connect().get());
    }

    void Add(const HofResult& result) override {
        commits_.Add(result, [this](const std::vector<const HofResult*>& batch) { Store(batch); });
    }

    HofTables Best(int count) override {
        const PgPool::Lease lease = pool_.Acquire();
        const std::string limit = std::to_string(count);
        const char* values[] = {limit.c_str()};
        PgResult rows(PQexecPrepared(lease.get(), "best", 1, values, nullptr, nullptr, 1));
        CheckPgResult(lease.get(), rows, PGRES_TUPLES_OK, "cannot read the results");
        HofTables tables;
        const int found = PQntuples(rows.get());
        for (int row = 0; row < found; ++row) {
            const int gameType = ReadInt4(rows.get(), row, 0);
            if (gameType < 0 || gameType >= hof_protocol::kGameTypes) continue;
            HofResult& result = tables[static_cast<std::size_t>(gameType)].emplace_back();
            result.name.assign(PQgetvalue(rows.get(), row, 1),
                               static_cast<std::size_t>(PQgetlength(rows.get(), row, 1)));
            result.score = ReadInt4(rows.get(), row, 2);
            result.level = ReadInt4(rows.get(), row, 3);
            result.uploadedAt = ReadInt8(rows.get(), row, 4);
            result.gameType = gameType;
        }
        return tables;
    }

    std::string Version() override {
        const PgPool::Lease lease = pool_.Acquire();
        PgResult row(PQexecPrepared(lease.get(), "version", 0, nullptr, nullptr, nullptr, 0));
        CheckPgResult(lease.get(), row, PGRES_TUPLES_OK, "cannot read the data version");
        return PQgetvalue(row.get(), 0, 0);
    }

    bool Healthy() override {
        try {
            const PgPool::Lease lease = pool_.Acquire();
            Execute(lease.get(), "SELECT 1", PGRES_TUPLES_OK, "the database does not answer");
            return true;
        } catch (const HofStoreError&) {
            return false;
        }
    }

  private:
    // One transaction, one round trip: BEGIN, then for each result its lock and its insert, then COMMIT,
    // all sent together and answered in order. The locks are taken in one order in every transaction, so
    // that two of them never wait for each other.
    void Store(std::vector<const HofResult*> batch) {
        std::sort(batch.begin(), batch.end(), [](const HofResult* a, const HofResult* b) {
            return std::pair(a->score, a->gameType) < std::pair(b->score, b->gameType);
        });
        const PgPool::Lease lease = pool_.Acquire();
        PGconn* connection = lease.get();
        struct Values {
            std::string gameType, score, level, uploadedAt, windowStart;
            std::array<const char*, 2> lock;
            std::array<const char*, 6> insert;
            std::array<int, 6> lengths;
        };
        std::vector<Values> values(batch.size());
        static constexpr std::array<int, 6> kFormats = {0, 1, 0, 0, 0, 0};  // the name as raw bytes
        const auto plain = [connection](const char* sql) {
            return PipelineStep{[connection, sql] {
                                    return PQsendQueryParams(connection, sql, 0, nullptr, nullptr, nullptr,
                                                             nullptr, 0);
                                },
                                PGRES_COMMAND_OK};
        };
        std::vector<PipelineStep> steps = {plain("BEGIN")};
        for (std::size_t i = 0; i < batch.size(); ++i) {
            const HofResult& result = *batch[i];
            Values& v = values[i];
            v.gameType = std::to_string(result.gameType);
            v.score = std::to_string(result.score);
            v.level = std::to_string(result.level);
            v.uploadedAt = std::to_string(result.uploadedAt);
            v.windowStart = std::to_string(result.uploadedAt - kRetryWindowSeconds);
            v.lock = {v.score.c_str(), v.gameType.c_str()};
            v.insert = {v.gameType.c_str(), result.name.data(),   v.score.c_str(),
                        v.level.c_str(),    v.uploadedAt.c_str(), v.windowStart.c_str()};
            v.lengths = {0, static_cast<int>(result.name.size()), 0, 0, 0, 0};
            steps.push_back({[connection, &v] {
                                 return PQsendQueryPrepared(connection, "lock_result", 2, v.lock.data(),
                                                            nullptr, nullptr, 0);
                             },
                             PGRES_TUPLES_OK});
            steps.push_back({[connection, &v] {
                                 return PQsendQueryPrepared(connection, "insert", 6, v.insert.data(),
                                                            v.lengths.data(), kFormats.data(), 0);
                             },
                             PGRES_COMMAND_OK});
        }
        steps.push_back(plain("COMMIT"));
        RunPipeline(connection, "cannot store a result", steps);
    }

    PgPool pool_;
    CommitGroup commits_;
};

}  // namespace

std::unique_ptr<HofStore> OpenPostgresHofStore(const std::string& uri, const PostgresStoreOptions& options) {
    return std::make_unique<PostgresHofStore>(uri, options);
}
