#include "sqlite_connection.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// Another instance's commit holds the file's write lock for a fraction of a millisecond: look again
// soon, the pauses growing from 50 us to 2 ms, where SQLite's own timeout sleeps up to 100 ms at a time.
// Gives up at the connection's deadline (an administrator's sqlite3 shell holding the file), or, without
// one, after about 4 s of pauses.
int RetrySoon(void* deadline, int attempt) {
    constexpr int kLongestPauseUs = 2000;
    constexpr int kAttempts = 4000 * 1000 / kLongestPauseUs;
    const auto* until = static_cast<const std::atomic<SqliteClock::time_point>*>(deadline);
    if (until ? SqliteClock::now() >= until->load() : attempt >= kAttempts) return 0;
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::min(50 << std::min(attempt, 6), kLongestPauseUs)));
    return 1;
}

}  // namespace

void FailSqlite(sqlite3* db, const std::string& what) {
    const std::string message = what + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
    // Another connection holding the lock past the deadline is a wait, not a fault: the client may try
    // again shortly.
    const int code = db ? sqlite3_errcode(db) : SQLITE_NOMEM;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) throw HofStoreUnavailable(message);
    throw HofStoreError(message);
}

SqliteDatabase OpenSqlite(const std::filesystem::path& file,
                          const std::atomic<SqliteClock::time_point>* deadline) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    SqliteDatabase db(raw);
    if (rc != SQLITE_OK) FailSqlite(raw, "cannot open " + file.string());
    sqlite3_busy_handler(raw, RetrySoon, const_cast<std::atomic<SqliteClock::time_point>*>(deadline));
    return db;
}

void ExecuteSqlite(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) FailSqlite(db, sql);
}

SqliteStatement PrepareSqlite(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK)
        FailSqlite(db, "cannot prepare statement");
    return SqliteStatement(raw);
}
