#include "sqlite_connection.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// Another instance's commit holds the file's write lock for a fraction of a millisecond: look again
// soon, the pauses growing from 50 us to 2 ms, where SQLite's own timeout sleeps up to 100 ms at a time.
// Gives up after about 5 s (an administrator's sqlite3 shell holding the file).
int RetrySoon(void*, int attempt) {
    constexpr int kLongestPauseUs = 2000;
    constexpr int kAttempts = 5000 * 1000 / kLongestPauseUs;
    if (attempt >= kAttempts) return 0;
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::min(50 << std::min(attempt, 6), kLongestPauseUs)));
    return 1;
}

}  // namespace

void FailSqlite(sqlite3* db, const std::string& what) {
    throw HofStoreError(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

SqliteDatabase OpenSqlite(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    SqliteDatabase db(raw);
    if (rc != SQLITE_OK) FailSqlite(raw, "cannot open " + file.string());
    sqlite3_busy_handler(raw, RetrySoon, nullptr);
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
