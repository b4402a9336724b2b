#include "sqlite_hof_store.h"

#include <sqlite3.h>

#include <mutex>
#include <string>

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS results ("
    " id INTEGER PRIMARY KEY,"  // upload order, the tie-breaker
    " game_type INTEGER NOT NULL CHECK (game_type IN (0, 1)),"
    " name BLOB NOT NULL,"  // Windows-1252 bytes, not UTF-8
    " score INTEGER NOT NULL,"
    " level INTEGER NOT NULL,"
    " uploaded_at INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS results_best ON results (game_type, score DESC, id);";

// Both tables in one statement, each cut to ?1 places.
constexpr const char* kBestOfBoth =
    "SELECT game_type, name, score, level, uploaded_at FROM ("
    " SELECT * FROM (SELECT * FROM results WHERE game_type = 0 ORDER BY score DESC, id LIMIT ?1)"
    " UNION ALL"
    " SELECT * FROM (SELECT * FROM results WHERE game_type = 1 ORDER BY score DESC, id LIMIT ?1))"
    " ORDER BY game_type, score DESC, id";

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw HofStoreError(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

Database OpenConnection(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    Database db(raw);
    if (rc != SQLITE_OK) Fail(raw, "cannot open " + file.string());
    // Another process (an administrator's sqlite3 shell) may hold the file for a moment.
    sqlite3_busy_timeout(raw, 5000);
    return db;
}

void Execute(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(db, sql);
}

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK)
        Fail(db, "cannot prepare statement");
    return Statement(raw);
}

// Leaves a statement ready for its next use whatever happened to it.
class StatementUse {
  public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

  private:
    sqlite3_stmt* statement_;
};

class SqliteHofStore final : public HofStore {
  public:
    explicit SqliteHofStore(const std::filesystem::path& file)
        : writer_(OpenConnection(file)), reader_(OpenConnection(file)) {
        Execute(writer_.get(), "PRAGMA journal_mode=WAL");
        // In WAL mode a commit reaches the disk at the latest with the next checkpoint: a crash of the
        // server loses nothing it acknowledged, and a power cut can lose only the last moments.
        Execute(writer_.get(), "PRAGMA synchronous=NORMAL");
        Execute(writer_.get(), kSchema);
        insert_ = Prepare(writer_.get(),
                          "INSERT INTO results (game_type, name, score, level, uploaded_at)"
                          " SELECT ?1, ?2, ?3, ?4, ?5 WHERE NOT EXISTS (SELECT 1 FROM results"
                          " WHERE game_type = ?1 AND score = ?3 AND name = ?2 AND level = ?4"
                          " AND uploaded_at >= ?6)");
        best_ = Prepare(reader_.get(), kBestOfBoth);
        version_ = Prepare(reader_.get(), "PRAGMA data_version");
        probe_ = Prepare(reader_.get(), "SELECT count(*) FROM (SELECT 1 FROM results LIMIT 1)");
    }

    ~SqliteHofStore() override {
        // Statements go before their connections; the last connection to close folds the log back into
        // the one database file.
        probe_.reset();
        version_.reset();
        best_.reset();
        insert_.reset();
        reader_.reset();
        writer_.reset();
    }

    void Add(const HofResult& result) override {
        std::lock_guard lock(writeMutex_);
        sqlite3_stmt* statement = insert_.get();
        StatementUse use(statement);
        sqlite3_bind_int(statement, 1, result.gameType);
        sqlite3_bind_blob(statement, 2, result.name.data(), static_cast<int>(result.name.size()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_int(statement, 3, result.score);
        sqlite3_bind_int(statement, 4, result.level);
        sqlite3_bind_int64(statement, 5, result.uploadedAt);
        sqlite3_bind_int64(statement, 6, result.uploadedAt - kRetryWindowSeconds);
        if (sqlite3_step(statement) != SQLITE_DONE) Fail(writer_.get(), "cannot store a result");
    }

    HofTables Best(int count) override {
        std::lock_guard lock(readMutex_);
        sqlite3_stmt* statement = best_.get();
        StatementUse use(statement);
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
        if (rc != SQLITE_DONE) Fail(reader_.get(), "cannot read the results");
        return tables;
    }

    std::string Version() override {
        std::lock_guard lock(readMutex_);
        StatementUse use(version_.get());
        if (sqlite3_step(version_.get()) != SQLITE_ROW) Fail(reader_.get(), "cannot read the data version");
        return std::to_string(sqlite3_column_int64(version_.get(), 0));
    }

    bool Healthy() override {
        std::lock_guard lock(readMutex_);
        StatementUse use(probe_.get());
        return sqlite3_step(probe_.get()) == SQLITE_ROW;
    }

  private:
    // One connection writes and one reads, so that a download never waits for a commit.
    Database writer_;
    Database reader_;
    Statement insert_;
    Statement best_;
    Statement version_;
    Statement probe_;
    std::mutex writeMutex_;
    std::mutex readMutex_;
};

}  // namespace

std::unique_ptr<HofStore> OpenSqliteHofStore(const std::filesystem::path& file) {
    return std::make_unique<SqliteHofStore>(file);
}
