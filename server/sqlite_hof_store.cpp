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
    "CREATE TABLE IF NOT EXISTS health_probe (id INTEGER PRIMARY KEY CHECK (id = 1), probed_at INTEGER);";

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
          prober_(OpenSqlite(file, &proberDeadline_)) {
        // Opening and preparing wait for another instance's lock as a call does.
        const auto opening = SqliteClock::now() + kLockWait;
        writerDeadline_ = readerDeadline_ = proberDeadline_ = opening;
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
    }

    ~SqliteHofStore() override {
        // Statements go before their connections; the last connection to close folds the log back into
        // the one database file.
        checkpointer_.reset();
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

  private:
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

    void Step(sqlite3_stmt* statement, const char* what) {
        SqliteStatementUse use(statement);
        if (sqlite3_step(statement) != SQLITE_DONE) FailSqlite(writer_.get(), what);
    }

    // Until when each connection waits for another's lock; set before each use.
    std::atomic<SqliteClock::time_point> writerDeadline_;
    std::atomic<SqliteClock::time_point> readerDeadline_;
    std::atomic<SqliteClock::time_point> proberDeadline_;
    // One connection writes and one reads, so that a download never waits for a commit.
    SqliteDatabase writer_;
    SqliteDatabase reader_;
    SqliteDatabase prober_;
    SqliteStatement insert_;
    SqliteStatement begin_;
    SqliteStatement commit_;
    SqliteStatement best_;
    SqliteStatement version_;
    SqliteStatement probe_;
    SqliteStatement probeWrite_;
    std::unique_ptr<SqliteCheckpointer> checkpointer_;
    std::mutex readMutex_;
    std::mutex probeMutex_;
    // The file has one writer at a time: one transaction, storing every upload waiting for it.
    CommitGroup commits_{1, kMaxCommitBatch};
};

}  // namespace

std::unique_ptr<HofStore> OpenSqliteHofStore(const std::filesystem::path& file) {
    return std::make_unique<SqliteHofStore>(file);
}
