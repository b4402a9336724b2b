#include "postgres_hof_store.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "commit_group.h"
#include "postgres_binary.h"
#include "postgres_pool.h"

namespace {

constexpr std::chrono::seconds kStartTime{30};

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
    // The daily crossword's results, one per name and day. The index gives a day's top in order and a
    // place; the players of each score and of the day are counted as they come, so that a place costs a
    // sum over the day's scores and a count among the players of one score, and no day is counted row by row.
    "CREATE TABLE daily_results ("
    " id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"  // upload order, the last tie-breaker
    " day integer NOT NULL,"                                // UTC day number
    " name bytea NOT NULL,"
    " score integer NOT NULL,"
    " moves integer NOT NULL,"
    " seconds integer NOT NULL,"
    " uploaded_at bigint NOT NULL,"
    " UNIQUE (day, name));"
    "CREATE INDEX daily_results_best ON daily_results (day, score DESC, moves, seconds, id);"
    "CREATE TABLE daily_players (day integer PRIMARY KEY, players bigint NOT NULL, last_upload bigint NOT "
    "NULL);"
    "CREATE TABLE daily_scores (day integer, score integer, players bigint NOT NULL, PRIMARY KEY (day, "
    "score));",
};

// One row when the result was stored, none when the name had one for the day.
constexpr const char* kDailyAdd =
    "WITH added AS (INSERT INTO daily_results (day, name, score, moves, seconds, uploaded_at)"
    " VALUES ($1, $2, $3, $4, $5, $6) ON CONFLICT (day, name) DO NOTHING RETURNING day, score),"
    " scored AS (INSERT INTO daily_scores (day, score, players) SELECT day, score, 1 FROM added"
    "  ON CONFLICT (day, score) DO UPDATE SET players = daily_scores.players + 1)"
    " INSERT INTO daily_players (day, players, last_upload) SELECT day, 1, $6 FROM added"
    " ON CONFLICT (day) DO UPDATE SET players = daily_players.players + 1,"
    " last_upload = greatest(daily_players.last_upload, excluded.last_upload) RETURNING players";
// The day's standings in one statement, so that they agree: (kind, rank, name, score, moves, seconds,
// uploaded_at) rows, kind 0 the player count (in rank) and the newest upload, 1 the top ($2 places) and 2 the
// entry of the name $3 with its place: 1 + the players of the higher scores + those of its score before it.
constexpr const char* kDailyRead =
    "WITH own AS (SELECT * FROM daily_results WHERE day = $1 AND name = $3)"
    " SELECT 0, coalesce((SELECT players FROM daily_players WHERE day = $1), 0), NULL::bytea, 0, 0, 0,"
    "  coalesce((SELECT last_upload FROM daily_players WHERE day = $1), 0)"
    " UNION ALL (SELECT 1, row_number() OVER (ORDER BY score DESC, moves, seconds, id), name, score, moves,"
    "  seconds, uploaded_at FROM daily_results WHERE day = $1 ORDER BY score DESC, moves, seconds, id LIMIT "
    "$2)"
    " UNION ALL SELECT 2, 1 + (SELECT coalesce(sum(players), 0) FROM daily_scores s"
    "  WHERE s.day = $1 AND s.score > own.score)::int8"
    "  + (SELECT count(*) FROM daily_results d WHERE d.day = $1 AND d.score = own.score"
    "     AND (d.moves, d.seconds, d.id) < (own.moves, own.seconds, own.id)),"
    "  name, score, moves, seconds, uploaded_at FROM own"
    " ORDER BY 1, 2";

// A batch of uploads travels as one array per column, in the order the locks are taken.
constexpr const char* kBatchColumns =
    "unnest($1::int4[], $2::bytea[], $3::int4[], $4::int4[], $5::int8[]) WITH ORDINALITY"
    " AS batch(game_type, name, score, level, uploaded_at, place)";
// An upload sent again (see kRetryWindowSeconds) waits for the first to commit, so that two instances
// cannot both find the result missing; the locks are taken in their own statement so that the search
// after it sees the other's commit, and in one order (the batch's) in every transaction, so that two
// never wait for each other.
const std::string kLockBatch =
    std::string("SELECT pg_advisory_xact_lock(score, game_type) FROM ") + kBatchColumns + " ORDER BY place";
const std::string kInsertBatch =
    std::string(
        "INSERT INTO results (game_type, name, score, level, uploaded_at)"
        " SELECT game_type, name, score, level, uploaded_at FROM ") +
    kBatchColumns +
    " WHERE NOT EXISTS (SELECT 1 FROM results WHERE results.game_type = batch.game_type"
    " AND results.score = batch.score AND results.name = batch.name AND results.level = batch.level"
    " AND results.uploaded_at >= batch.uploaded_at - $6::int8) ORDER BY place";
// Both tables in one statement, each cut to $1 places.
constexpr const char* kBestOfBoth =
    "SELECT game_type, name, score, level, uploaded_at FROM ("
    " (SELECT * FROM results WHERE game_type = 0 ORDER BY score DESC, id LIMIT $1)"
    " UNION ALL"
    " (SELECT * FROM results WHERE game_type = 1 ORDER BY score DESC, id LIMIT $1)) best"
    " ORDER BY game_type, score DESC, id";
// Moves on with every commit anywhere in the cluster: a cheap sign that the tables may have changed.
constexpr const char* kVersion = "SELECT pg_current_wal_lsn()::text";
// A write that changes nothing, committed: whether the database stores what it is given.
constexpr const char* kProbeWrite = "UPDATE korvane_schema SET version = version";

void Prepare(PGconn* connection, const char* name, const char* sql, std::initializer_list<Oid> types,
             PgClock::time_point deadline) {
    const bool sent =
        PQsendPrepare(connection, name, sql, static_cast<int>(types.size()), std::data(types)) == 1;
    if (!sent) ThrowPgError(connection, nullptr, "cannot prepare a statement");
    PgResult result = NextPgResult(connection, deadline);
    while (NextPgResult(connection, deadline)) {
    }
    CheckPgResult(connection, result, PGRES_COMMAND_OK, "cannot prepare a statement");
}

void PrepareStatements(PGconn* connection, PgClock::time_point deadline) {
    // A batch's arrays would otherwise have each run planned anew (their length known only then makes
    // the one-off plan look cheaper), which cost a third of the database's time under load; the generic
    // plan searches the index for each row as well.
    ExecutePg(connection, "SET plan_cache_mode = force_generic_plan", PGRES_COMMAND_OK,
              "cannot set the plan cache mode", deadline);
    Prepare(connection, "lock_batch", kLockBatch.c_str(), {}, deadline);
    Prepare(connection, "insert_batch", kInsertBatch.c_str(), {}, deadline);
    Prepare(connection, "best", kBestOfBoth, {kPgInt4}, deadline);
    Prepare(connection, "version", kVersion, {}, deadline);
    Prepare(connection, "probe_write", kProbeWrite, {}, deadline);
    Prepare(connection, "daily_add", kDailyAdd, {kPgInt4, kPgBytea, kPgInt4, kPgInt4, kPgInt4, kPgInt8},
            deadline);
    Prepare(connection, "daily_read", kDailyRead, {kPgInt4, kPgInt4, kPgBytea}, deadline);
}

void MigrateSchema(PGconn* connection, PgClock::time_point deadline) {
    const auto Execute = [connection, deadline](const char* sql, ExecStatusType expected, const char* what) {
        return ExecutePg(connection, sql, expected, what, deadline);
    };
    Execute("BEGIN", PGRES_COMMAND_OK, "cannot begin");
    Execute(kSchemaLock, PGRES_TUPLES_OK, "cannot lock the schema");
    Execute("CREATE TABLE IF NOT EXISTS korvane_schema (version integer NOT NULL)", PGRES_COMMAND_OK,
            "cannot create the schema table");
    const PgResult found =
        Execute("SELECT max(version) FROM korvane_schema", PGRES_TUPLES_OK, "cannot read the schema");
    const int version = PQgetisnull(found.get(), 0, 0) ? 0 : std::atoi(PQgetvalue(found.get(), 0, 0));
    constexpr int kLatest = static_cast<int>(std::size(kMigrations));
    if (version > kLatest) throw HofStoreError("the database was made by a newer korvane-hofd");
    for (int next = version; next < kLatest; ++next)
        Execute(kMigrations[next], PGRES_COMMAND_OK, "cannot update the schema");
    if (version < kLatest) {
        Execute("DELETE FROM korvane_schema", PGRES_COMMAND_OK, "cannot update the schema");
        const std::string record = "INSERT INTO korvane_schema VALUES (" + std::to_string(kLatest) + ")";
        Execute(record.c_str(), PGRES_COMMAND_OK, "cannot update the schema");
    }
    Execute("COMMIT", PGRES_COMMAND_OK, "cannot commit the schema");
}

// One prepared statement of a pipeline, given the first `parameters` of the pipeline's parameters.
struct PipelineStep {
    const char* statement;
    int parameters;
    ExecStatusType expected;
};

struct PipelineParameters {
    std::vector<std::string> values;  // binary
    std::vector<const char*> pointers;
    std::vector<int> lengths;
    std::vector<int> formats;

    explicit PipelineParameters(std::vector<std::string> binaryValues) : values(std::move(binaryValues)) {
        for (const std::string& value : values) {
            pointers.push_back(value.data());
            lengths.push_back(static_cast<int>(value.size()));
            formats.push_back(1);
        }
    }
};

// Sends every step and one sync, then reads every answer, in one round trip. The steps run in one
// transaction, committed at the sync: its answer comes only once the commit is on disk. Throws as
// ThrowPgError does for the first step that failed (the server skips the steps after it, and the
// transaction is rolled back) or when the commit failed, and HofStoreUnavailable at the deadline (the
// connection is then left in its pipeline, for the pool to drop).
void RunPipeline(PGconn* connection, const char* what, std::initializer_list<PipelineStep> steps,
                 const PipelineParameters& parameters, PgClock::time_point deadline) {
    if (!PQenterPipelineMode(connection)) ThrowPgError(connection, nullptr, what);
    bool sent = true;
    for (const PipelineStep& step : steps)
        sent = sent &&
               PQsendQueryPrepared(connection, step.statement, step.parameters, parameters.pointers.data(),
                                   parameters.lengths.data(), parameters.formats.data(), 0);
    sent = sent && PQpipelineSync(connection);
    PgResult failure;
    bool failed = !sent;
    if (sent) {
        for (const PipelineStep& step : steps) {
            PgResult answer = NextPgResult(connection, deadline);
            if (!answer) {  // the connection is gone
                failed = true;
                break;
            }
            if (!failed && PQresultStatus(answer.get()) != step.expected) {
                failed = true;
                failure = std::move(answer);
            }
            while (NextPgResult(connection, deadline)) {
            }
        }
        PgResult sync = NextPgResult(connection, deadline);
        if (!failed && sync && PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC) failure = std::move(sync);
        failed = failed || !sync || failure;
    }
    PQexitPipelineMode(connection);
    if (!failed) return;
    ThrowPgError(connection, failure, what);
}

class PostgresHofStore final : public HofStore {
  public:
    PostgresHofStore(const std::string& uri, const PostgresStoreOptions& options)
        : callDeadline_(options.callDeadline),
          pool_({uri, options.connections, options.statementTimeout, options.connectTimeout,
                 PrepareStatements}),
          // Fewer committers than connections, so that downloads always find one.
          commits_(std::clamp(options.committers, 1, std::max(1, options.connections - 1)), kMaxCommitBatch) {
        // Instances starting together wait for each other's schema lock.
        const PgClock::time_point deadline = PgClock::now() + kStartTime;
        MigrateSchema(pool_.Connect(deadline).get(), deadline);
    }

    void Add(const HofResult& result) override {
        commits_.Add(
            result,
            [this](const std::vector<const HofResult*>& batch, PgClock::time_point deadline) {
                Store(batch, deadline);
            },
            Deadline());
    }

    HofTables Best(int count) override {
        const PgClock::time_point deadline = Deadline();
        const PgPool::Lease lease = pool_.Acquire(deadline);
        const std::string limit = std::to_string(count);
        const PgResult rows = ExecutePreparedPg(lease.get(), "best", {limit.c_str()}, 1, PGRES_TUPLES_OK,
                                                "cannot read the results", deadline);
        HofTables tables;
        const int found = PQntuples(rows.get());
        for (int row = 0; row < found; ++row) {
            const int gameType = ReadPgInt4(rows.get(), row, 0);
            if (gameType < 0 || gameType >= hof_protocol::kGameTypes) continue;
            HofResult& result = tables[static_cast<std::size_t>(gameType)].emplace_back();
            result.name.assign(PQgetvalue(rows.get(), row, 1),
                               static_cast<std::size_t>(PQgetlength(rows.get(), row, 1)));
            result.score = ReadPgInt4(rows.get(), row, 2);
            result.level = ReadPgInt4(rows.get(), row, 3);
            result.uploadedAt = ReadPgInt8(rows.get(), row, 4);
            result.gameType = gameType;
        }
        return tables;
    }

    std::string Version() override {
        const PgClock::time_point deadline = Deadline();
        const PgPool::Lease lease = pool_.Acquire(deadline);
        const PgResult row = ExecutePreparedPg(lease.get(), "version", {}, 0, PGRES_TUPLES_OK,
                                               "cannot read the data version", deadline);
        return PQgetvalue(row.get(), 0, 0);
    }

    bool Healthy(bool write) override {
        try {
            const PgClock::time_point deadline = Deadline();
            const PgPool::Lease lease = pool_.Acquire(deadline);
            if (write)
                ExecutePreparedPg(lease.get(), "probe_write", {}, 0, PGRES_COMMAND_OK,
                                  "the database does not store", deadline);
            else
                ExecutePg(lease.get(), "SELECT 1", PGRES_TUPLES_OK, "the database does not answer", deadline);
            return true;
        } catch (const HofStoreError&) {
            return false;
        }
    }

    bool AddDaily(const DailyResult& result) override {
        const PgClock::time_point deadline = Deadline();
        const PgPool::Lease lease = pool_.Acquire(deadline);
        const std::string day = std::to_string(result.day), name = ByteaText(result.name),
                          score = std::to_string(result.score), moves = std::to_string(result.moves),
                          seconds = std::to_string(result.seconds),
                          uploadedAt = std::to_string(result.uploadedAt);
        const PgResult added = ExecutePreparedPg(
            lease.get(), "daily_add",
            {day.c_str(), name.c_str(), score.c_str(), moves.c_str(), seconds.c_str(), uploadedAt.c_str()}, 1,
            PGRES_TUPLES_OK, "cannot store a daily result", deadline);
        return PQntuples(added.get()) == 1;
    }

    DailyStandings Daily(int64_t day, int count, const std::string& name) override {
        const PgClock::time_point deadline = Deadline();
        const PgPool::Lease lease = pool_.Acquire(deadline);
        const std::string dayText = std::to_string(day), limit = std::to_string(count),
                          nameText = ByteaText(name);
        const PgResult rows =
            ExecutePreparedPg(lease.get(), "daily_read",
                              {dayText.c_str(), limit.c_str(), name.empty() ? nullptr : nameText.c_str()}, 1,
                              PGRES_TUPLES_OK, "cannot read the daily results", deadline);
        DailyStandings standings;
        const int found = PQntuples(rows.get());
        for (int row = 0; row < found; ++row) {
            const int kind = ReadPgInt4(rows.get(), row, 0);
            const int64_t rank = ReadPgInt8(rows.get(), row, 1);
            if (kind == 0) {
                standings.players = rank;
                standings.lastUpload = ReadPgInt8(rows.get(), row, 6);
                continue;
            }
            DailyPlace place{{}, rank};
            DailyResult& result = place.result;
            result.day = day;
            result.name.assign(PQgetvalue(rows.get(), row, 2),
                               static_cast<std::size_t>(PQgetlength(rows.get(), row, 2)));
            result.score = ReadPgInt4(rows.get(), row, 3);
            result.moves = ReadPgInt4(rows.get(), row, 4);
            result.seconds = ReadPgInt4(rows.get(), row, 5);
            result.uploadedAt = ReadPgInt8(rows.get(), row, 6);
            if (kind == 1)
                standings.top.push_back(std::move(place));
            else
                standings.own = std::move(place);
        }
        return standings;
    }

  private:
    // bytea's text form: \x and two hexadecimal digits a byte.
    static std::string ByteaText(std::string_view bytes) {
        static constexpr char kHex[] = "0123456789abcdef";
        std::string text = "\\x";
        for (const char c : bytes) {
            text += kHex[static_cast<unsigned char>(c) >> 4];
            text += kHex[static_cast<unsigned char>(c) & 0x0F];
        }
        return text;
    }

    // One transaction and one round trip for the whole batch: its locks, then its insert, each one
    // statement over arrays of the batch's columns. An upload sent again within the batch itself is
    // stored once, as the search would have it had they come one after the other.
    void Store(std::vector<const HofResult*> batch, PgClock::time_point deadline) {
        const auto key = [](const HofResult* r) {
            return std::tie(r->score, r->gameType, r->name, r->level);
        };
        std::stable_sort(batch.begin(), batch.end(),
                         [&key](const HofResult* a, const HofResult* b) { return key(a) < key(b); });
        batch.erase(std::unique(batch.begin(), batch.end(),
                                [&key](const HofResult* a, const HofResult* b) { return key(a) == key(b); }),
                    batch.end());
        PgBinaryArray gameTypes(kPgInt4), names(kPgBytea), scores(kPgInt4), levels(kPgInt4),
            uploadedAt(kPgInt8);
        for (const HofResult* result : batch) {
            gameTypes.AddInt4(result->gameType);
            names.AddBytes(result->name);
            scores.AddInt4(result->score);
            levels.AddInt4(result->level);
            uploadedAt.AddInt8(result->uploadedAt);
        }
        const PipelineParameters parameters({gameTypes.Encoded(), names.Encoded(), scores.Encoded(),
                                             levels.Encoded(), uploadedAt.Encoded(),
                                             PgInt8(kRetryWindowSeconds)});
        const PgPool::Lease lease = pool_.Acquire(deadline);
        RunPipeline(lease.get(), "cannot store a result",
                    {{"lock_batch", 5, PGRES_TUPLES_OK}, {"insert_batch", 6, PGRES_COMMAND_OK}}, parameters,
                    deadline);
    }

    PgClock::time_point Deadline() const { return PgClock::now() + callDeadline_; }

    const std::chrono::milliseconds callDeadline_;
    PgPool pool_;
    CommitGroup commits_;
};

}  // namespace

std::unique_ptr<HofStore> OpenPostgresHofStore(const std::string& uri, const PostgresStoreOptions& options) {
    return std::make_unique<PostgresHofStore>(uri, options);
}
