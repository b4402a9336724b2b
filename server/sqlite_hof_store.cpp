#include "sqlite_hof_store.h"

#include <memory>
#include <mutex>
#include <string>

#include "commit_group.h"
#include "sqlite_checkpointer.h"
#include "sqlite_connection.h"

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS results ("
    " id INTEGER PRIMARY KEY,"  // upload order, the tie-breaker
    " game_type INTEGER NOT NULL CHECK (game_type IN (0, 1)),"
    " name BLOB NOT NULL,"  // Windows-1252 bytes, not UTF-8
    " score INTEGER NOT NULL,"
    " level INTEGER NOT NULL,"
    " uploaded_at INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS results_best ON results (game_type, score DESC, id);"
    // One row, written again by the health check while uploads fail: whether a write works now.
    "CREATE TABLE IF NOT EXISTS health_probe (id INTEGER PRIMARY KEY CHECK (id = 1), probed_at INTEGER);"
    // The daily crossword's results, one per name and day. The index gives a day's top in order and a
    // place; the players of each score and of the day are counted as they come, so that a place costs a
    // sum over the day's scores and a count among the players of one score, and no day is counted row by row.
    "CREATE TABLE IF NOT EXISTS daily_results ("
    " id INTEGER PRIMARY KEY,"  // upload order, the last tie-breaker
    " day INTEGER NOT NULL,"    // UTC day number
    " name BLOB NOT NULL,"
    " score INTEGER NOT NULL,"
    " moves INTEGER NOT NULL,"
    " seconds INTEGER NOT NULL,"
    " uploaded_at INTEGER NOT NULL,"
    " UNIQUE (day, name));"
    "CREATE INDEX IF NOT EXISTS daily_results_best ON daily_results (day, score DESC, moves, seconds, id);"
    "CREATE TABLE IF NOT EXISTS daily_players ("
    " day INTEGER PRIMARY KEY, players INTEGER NOT NULL, last_upload INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS daily_scores ("
    " day INTEGER NOT NULL, score INTEGER NOT NULL, players INTEGER NOT NULL, PRIMARY KEY (day, score))"
    " WITHOUT ROWID;";

constexpr const char* kDailyInsert =
    "INSERT INTO daily_results (day, name, score, moves, seconds, uploaded_at) VALUES (?1, ?2, ?3, ?4, ?5, "
    "?6)"
    " ON CONFLICT (day, name) DO NOTHING";
constexpr const char* kDailyCount =
    "INSERT INTO daily_players VALUES (?1, 1, ?2) ON CONFLICT (day) DO UPDATE SET players = players + 1,"
    " last_upload = max(last_upload, excluded.last_upload)";
constexpr const char* kDailyScoreCount =
    "INSERT INTO daily_scores VALUES (?1, ?2, 1) ON CONFLICT (day, score) DO UPDATE SET players = players + "
    "1";
constexpr const char* kDailyTop =
    "SELECT id, name, score, moves, seconds, uploaded_at FROM daily_results WHERE day = ?1"
    " ORDER BY score DESC, moves, seconds, id LIMIT ?2";
constexpr const char* kDailyPlayers = "SELECT players, last_upload FROM daily_players WHERE day = ?1";
constexpr const char* kDailyOwn =
    "SELECT id, name, score, moves, seconds, uploaded_at FROM daily_results WHERE day = ?1 AND name = ?2";
// The results better than (score ?2, moves ?3, seconds ?4, id ?5): a higher score, or the same score and
// fewer moves, seconds or an earlier upload: the players of the higher scores, and a range of the index.
constexpr const char* kDailyBetter =
    "SELECT (SELECT coalesce(sum(players), 0) FROM daily_scores WHERE day = ?1 AND score > ?2)"
    " + (SELECT count(*) FROM daily_results WHERE day = ?1 AND score = ?2 AND (moves, seconds, id) < (?3, "
    "?4, ?5))";

// How long a call waits for another connection's lock, below the 5 s in which a client is promised its
// answer.
constexpr std::chrono::milliseconds kLockWait{4000};

// Both tables in one statement, each cut to ?1 places.
constexpr const char* kBestOfBoth =
    "SELECT game_type, name, score, level, uploaded_at FROM ("
    " SELECT * FROM (SELECT * FROM results WHERE game_type = 0 ORDER BY score DESC, id LIMIT ?1)"
    " UNION ALL"
    " SELECT * FROM (SELECT * FROM results WHERE game_type = 1 ORDER BY score DESC, id LIMIT ?1))"
    " ORDER BY game_type, score DESC, id";

class SqliteHofStore final : public HofStore {
  public:
    explicit SqliteHofStore(const std::filesystem::path& file)
        : writer_(OpenSqlite(file, &writerDeadline_)),
          reader_(OpenSqlite(file, &readerDeadline_)),
          prober_(OpenSqlite(file, &proberDeadline_)),
          dailyWriter_(OpenSqlite(file, &dailyWriterDeadline_)),
          dailyReader_(OpenSqlite(file, &dailyReaderDeadline_)) {
        // Opening and preparing wait for another instance's lock as a call does.
        const auto opening = SqliteClock::now() + kLockWait;
        writerDeadline_ = readerDeadline_ = proberDeadline_ = dailyWriterDeadline_ = dailyReaderDeadline_ =
            opening;
        ExecuteSqlite(writer_.get(), "PRAGMA journal_mode=WAL");
        // In WAL mode a commit reaches the disk at the latest with the next checkpoint: a crash of the
        // server loses nothing it acknowledged, and a power cut can lose only the last moments.
        ExecuteSqlite(writer_.get(), "PRAGMA synchronous=NORMAL");
        ExecuteSqlite(writer_.get(), kSchema);
        checkpointer_ = std::make_unique<SqliteCheckpointer>(file, writer_.get());
        insert_ = PrepareSqlite(writer_.get(),
                                "INSERT INTO results (game_type, name, score, level, uploaded_at)"
                                " SELECT ?1, ?2, ?3, ?4, ?5 WHERE NOT EXISTS (SELECT 1 FROM results"
                                " WHERE game_type = ?1 AND score = ?3 AND name = ?2 AND level = ?4"
                                " AND uploaded_at >= ?6)");
        begin_ = PrepareSqlite(writer_.get(), "BEGIN IMMEDIATE");
        commit_ = PrepareSqlite(writer_.get(), "COMMIT");
        best_ = PrepareSqlite(reader_.get(), kBestOfBoth);
        version_ = PrepareSqlite(reader_.get(), "PRAGMA data_version");
        probe_ = PrepareSqlite(reader_.get(), "SELECT count(*) FROM (SELECT 1 FROM results LIMIT 1)");
        probeWrite_ =
            PrepareSqlite(prober_.get(), "INSERT OR REPLACE INTO health_probe VALUES (1, unixepoch())");
        dailyBegin_ = PrepareSqlite(dailyWriter_.get(), "BEGIN IMMEDIATE");
        dailyInsert_ = PrepareSqlite(dailyWriter_.get(), kDailyInsert);
        dailyCount_ = PrepareSqlite(dailyWriter_.get(), kDailyCount);
        dailyScoreCount_ = PrepareSqlite(dailyWriter_.get(), kDailyScoreCount);
        dailyCommit_ = PrepareSqlite(dailyWriter_.get(), "COMMIT");
        dailyTop_ = PrepareSqlite(dailyReader_.get(), kDailyTop);
        dailyPlayers_ = PrepareSqlite(dailyReader_.get(), kDailyPlayers);
        dailyOwn_ = PrepareSqlite(dailyReader_.get(), kDailyOwn);
        dailyBetter_ = PrepareSqlite(dailyReader_.get(), kDailyBetter);
    }

    ~SqliteHofStore() override {
        // Statements go before their connections; the last connection to close folds the log back into
        // the one database file.
        checkpointer_.reset();
        for (SqliteStatement* statement :
             {&dailyBegin_, &dailyInsert_, &dailyCount_, &dailyScoreCount_, &dailyCommit_, &dailyTop_,
              &dailyPlayers_, &dailyOwn_, &dailyBetter_})
            statement->reset();
        dailyReader_.reset();
        dailyWriter_.reset();
        probeWrite_.reset();
        probe_.reset();
        version_.reset();
        best_.reset();
        commit_.reset();
        begin_.reset();
        insert_.reset();
        prober_.reset();
        reader_.reset();
        writer_.reset();
    }

    void Add(const HofResult& result) override {
        commits_.Add(
            result,
            [this](const std::vector<const HofResult*>& batch, SqliteClock::time_point deadline) {
                Store(batch, deadline);
            },
            SqliteClock::now() + kLockWait);
    }

    HofTables Best(int count) override {
        std::lock_guard lock(readMutex_);
        readerDeadline_ = SqliteClock::now() + kLockWait;
        sqlite3_stmt* statement = best_.get();
        SqliteStatementUse use(statement);
        sqlite3_bind_int(statement, 1, count);
        HofTables tables;
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            const int gameType = sqlite3_column_int(statement, 0);
            if (gameType < 0 || gameType >= hof_protocol::kGameTypes) continue;
            HofResult& result = tables[static_cast<std::size_t>(gameType)].emplace_back();
            const auto* name = static_cast<const char*>(sqlite3_column_blob(statement, 1));
            result.name.assign(name ? name : "",
                               static_cast<std::size_t>(sqlite3_column_bytes(statement, 1)));
            result.score = sqlite3_column_int(statement, 2);
            result.level = sqlite3_column_int(statement, 3);
            result.uploadedAt = sqlite3_column_int64(statement, 4);
            result.gameType = gameType;
        }
        if (rc != SQLITE_DONE) FailSqlite(reader_.get(), "cannot read the results");
        return tables;
    }

    std::string Version() override {
        std::lock_guard lock(readMutex_);
        readerDeadline_ = SqliteClock::now() + kLockWait;
        SqliteStatementUse use(version_.get());
        if (sqlite3_step(version_.get()) != SQLITE_ROW)
            FailSqlite(reader_.get(), "cannot read the data version");
        return std::to_string(sqlite3_column_int64(version_.get(), 0));
    }

    // A read, then the write lock (taken and given back at once: another program holding it would hold
    // every upload), or a real write when asked.
    bool Healthy(bool write) override {
        {
            std::lock_guard lock(readMutex_);
            readerDeadline_ = SqliteClock::now() + kLockWait;
            SqliteStatementUse use(probe_.get());
            if (sqlite3_step(probe_.get()) != SQLITE_ROW) return false;
        }
        // A connection of its own: the writer belongs to the transaction storing uploads.
        std::lock_guard lock(probeMutex_);
        proberDeadline_ = SqliteClock::now() + kLockWait;
        sqlite3* db = prober_.get();
        if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
        bool written = true;
        if (write) {
            SqliteStatementUse use(probeWrite_.get());
            written = sqlite3_step(probeWrite_.get()) == SQLITE_DONE;
        }
        const bool ended = sqlite3_exec(db, write && written ? "COMMIT" : "ROLLBACK", nullptr, nullptr,
                                        nullptr) == SQLITE_OK;
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return ended && written;
    }

    // Daily results are one a player a day: each in a transaction of its own, on a connection of its own.
    bool AddDaily(const DailyResult& result) override {
        std::lock_guard lock(dailyWriteMutex_);
        dailyWriterDeadline_ = SqliteClock::now() + kLockWait;
        sqlite3* db = dailyWriter_.get();
        StepDone(db, dailyBegin_.get(), "cannot begin storing");
        try {
            bool added;
            {
                sqlite3_stmt* statement = dailyInsert_.get();
                SqliteStatementUse use(statement);
                sqlite3_bind_int64(statement, 1, result.day);
                sqlite3_bind_blob(statement, 2, result.name.data(), static_cast<int>(result.name.size()),
                                  SQLITE_STATIC);
                sqlite3_bind_int(statement, 3, result.score);
                sqlite3_bind_int(statement, 4, result.moves);
                sqlite3_bind_int(statement, 5, result.seconds);
                sqlite3_bind_int64(statement, 6, result.uploadedAt);
                if (sqlite3_step(statement) != SQLITE_DONE) FailSqlite(db, "cannot store a daily result");
                added = sqlite3_changes(db) == 1;
            }
            if (added) {
                SqliteStatementUse use(dailyCount_.get());
                sqlite3_bind_int64(dailyCount_.get(), 1, result.day);
                sqlite3_bind_int64(dailyCount_.get(), 2, result.uploadedAt);
                SqliteStatementUse scoreUse(dailyScoreCount_.get());
                sqlite3_bind_int64(dailyScoreCount_.get(), 1, result.day);
                sqlite3_bind_int(dailyScoreCount_.get(), 2, result.score);
                if (sqlite3_step(dailyCount_.get()) != SQLITE_DONE ||
                    sqlite3_step(dailyScoreCount_.get()) != SQLITE_DONE)
                    FailSqlite(db, "cannot count a daily result");
            }
            StepDone(db, dailyCommit_.get(), "cannot commit");
            return added;
        } catch (const HofStoreError&) {
            if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    // Read in one transaction, so that the count, the top and the place agree.
    DailyStandings Daily(int64_t day, int count, const std::string& name) override {
        std::lock_guard lock(dailyReadMutex_);
        dailyReaderDeadline_ = SqliteClock::now() + kLockWait;
        sqlite3* db = dailyReader_.get();
        if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
            FailSqlite(db, "cannot begin reading");
        try {
            DailyStandings standings = ReadDaily(day, count, name);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            return standings;
        } catch (const HofStoreError&) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

  private:
    DailyStandings ReadDaily(int64_t day, int count, const std::string& name) {
        sqlite3* db = dailyReader_.get();
        DailyStandings standings;
        {
            SqliteStatementUse use(dailyPlayers_.get());
            sqlite3_bind_int64(dailyPlayers_.get(), 1, day);
            const int rc = sqlite3_step(dailyPlayers_.get());
            if (rc == SQLITE_ROW) {
                standings.players = sqlite3_column_int64(dailyPlayers_.get(), 0);
                standings.lastUpload = sqlite3_column_int64(dailyPlayers_.get(), 1);
            } else if (rc != SQLITE_DONE)
                FailSqlite(db, "cannot count the players");
        }
        {
            sqlite3_stmt* statement = dailyTop_.get();
            SqliteStatementUse use(statement);
            sqlite3_bind_int64(statement, 1, day);
            sqlite3_bind_int(statement, 2, count);
            int rc;
            while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
                standings.top.push_back(
                    {DailyRow(statement, day), static_cast<int64_t>(standings.top.size()) + 1});
            if (rc != SQLITE_DONE) FailSqlite(db, "cannot read the daily results");
        }
        if (name.empty()) return standings;
        int64_t id = 0;
        {
            sqlite3_stmt* statement = dailyOwn_.get();
            SqliteStatementUse use(statement);
            sqlite3_bind_int64(statement, 1, day);
            sqlite3_bind_blob(statement, 2, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
            const int rc = sqlite3_step(statement);
            if (rc == SQLITE_DONE) return standings;
            if (rc != SQLITE_ROW) FailSqlite(db, "cannot read a daily result");
            id = sqlite3_column_int64(statement, 0);
            standings.own = DailyPlace{DailyRow(statement, day), 0};
        }
        const DailyResult& own = standings.own->result;
        sqlite3_stmt* statement = dailyBetter_.get();
        SqliteStatementUse use(statement);
        sqlite3_bind_int64(statement, 1, day);
        sqlite3_bind_int(statement, 2, own.score);
        sqlite3_bind_int(statement, 3, own.moves);
        sqlite3_bind_int(statement, 4, own.seconds);
        sqlite3_bind_int64(statement, 5, id);
        if (sqlite3_step(statement) != SQLITE_ROW) FailSqlite(db, "cannot find a place");
        standings.own->place = sqlite3_column_int64(statement, 0) + 1;
        return standings;
    }

    // id, name, score, moves, seconds, uploaded_at
    static DailyResult DailyRow(sqlite3_stmt* statement, int64_t day) {
        DailyResult result;
        result.day = day;
        const auto* name = static_cast<const char*>(sqlite3_column_blob(statement, 1));
        result.name.assign(name ? name : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 1)));
        result.score = sqlite3_column_int(statement, 2);
        result.moves = sqlite3_column_int(statement, 3);
        result.seconds = sqlite3_column_int(statement, 4);
        result.uploadedAt = sqlite3_column_int64(statement, 5);
        return result;
    }

    static void StepDone(sqlite3* db, sqlite3_stmt* statement, const char* what) {
        SqliteStatementUse use(statement);
        if (sqlite3_step(statement) != SQLITE_DONE) FailSqlite(db, what);
    }

    // The batch in one transaction, taking the file's write lock once; an upload sent again finds the
    // first even when both are in the batch. Any failure rolls the whole batch back.
    void Store(const std::vector<const HofResult*>& batch, SqliteClock::time_point deadline) {
        writerDeadline_ = deadline;
        checkpointer_->BeforeCommit();
        sqlite3* db = writer_.get();
        Step(begin_.get(), "cannot begin storing");
        try {
            for (const HofResult* result : batch) {
                sqlite3_stmt* statement = insert_.get();
                SqliteStatementUse use(statement);
                sqlite3_bind_int(statement, 1, result->gameType);
                sqlite3_bind_blob(statement, 2, result->name.data(), static_cast<int>(result->name.size()),
                                  SQLITE_STATIC);
                sqlite3_bind_int(statement, 3, result->score);
                sqlite3_bind_int(statement, 4, result->level);
                sqlite3_bind_int64(statement, 5, result->uploadedAt);
                sqlite3_bind_int64(statement, 6, result->uploadedAt - kRetryWindowSeconds);
                if (sqlite3_step(statement) != SQLITE_DONE) FailSqlite(db, "cannot store a result");
            }
            Step(commit_.get(), "cannot commit");
        } catch (const HofStoreError&) {
            if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    void Step(sqlite3_stmt* statement, const char* what) { StepDone(writer_.get(), statement, what); }

    // Until when each connection waits for another's lock; set before each use.
    std::atomic<SqliteClock::time_point> writerDeadline_;
    std::atomic<SqliteClock::time_point> readerDeadline_;
    std::atomic<SqliteClock::time_point> proberDeadline_;
    std::atomic<SqliteClock::time_point> dailyWriterDeadline_;
    std::atomic<SqliteClock::time_point> dailyReaderDeadline_;
    // One connection writes and one reads, so that a download never waits for a commit.
    SqliteDatabase writer_;
    SqliteDatabase reader_;
    SqliteDatabase prober_;
    SqliteDatabase dailyWriter_;
    SqliteDatabase dailyReader_;
    SqliteStatement insert_;
    SqliteStatement begin_;
    SqliteStatement commit_;
    SqliteStatement best_;
    SqliteStatement version_;
    SqliteStatement probe_;
    SqliteStatement probeWrite_;
    SqliteStatement dailyBegin_;
    SqliteStatement dailyInsert_;
    SqliteStatement dailyCount_;
    SqliteStatement dailyScoreCount_;
    SqliteStatement dailyCommit_;
    SqliteStatement dailyTop_;
    SqliteStatement dailyPlayers_;
    SqliteStatement dailyOwn_;
    SqliteStatement dailyBetter_;
    std::unique_ptr<SqliteCheckpointer> checkpointer_;
    std::mutex readMutex_;
    std::mutex probeMutex_;
    std::mutex dailyWriteMutex_;
    std::mutex dailyReadMutex_;
    // The file has one writer at a time: one transaction, storing every upload waiting for it.
    CommitGroup commits_{1, kMaxCommitBatch};
};

}  // namespace

std::unique_ptr<HofStore> OpenSqliteHofStore(const std::filesystem::path& file) {
    return std::make_unique<SqliteHofStore>(file);
}
