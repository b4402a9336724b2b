#pragma once
// The SQLite connections and statements the store uses, closed and finalized by their owners, and the
// errors they raise as HofStoreError.
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "hof_store.h"

struct SqliteCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct SqliteFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using SqliteDatabase = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

using SqliteClock = std::chrono::steady_clock;

// Throws HofStoreUnavailable when the database was busy (locked by another connection past the wait),
// HofStoreError otherwise.
[[noreturn]] void FailSqlite(sqlite3* db, const std::string& what);

// Opens (creating it if missing) the file. A lock held by another connection is waited for until
// `*deadline`, which the owner sets before each use, or without one for about 4 s.
SqliteDatabase OpenSqlite(const std::filesystem::path& file,
                          const std::atomic<SqliteClock::time_point>* deadline = nullptr);
void ExecuteSqlite(sqlite3* db, const char* sql);
SqliteStatement PrepareSqlite(sqlite3* db, const char* sql);

// Leaves a statement ready for its next use whatever happened to it.
class SqliteStatementUse {
  public:
    explicit SqliteStatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~SqliteStatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    SqliteStatementUse(const SqliteStatementUse&) = delete;
    SqliteStatementUse& operator=(const SqliteStatementUse&) = delete;

  private:
    sqlite3_stmt* statement_;
};
