#pragma once
// Copies SQLite's write-ahead log back into the database file on a thread of its own, once the log has
// grown past a thousand pages, so that no commit waits for the copy and its flush to disk (SQLite would
// do it inside the commit that crossed the mark).
#include <sqlite3.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "sqlite_connection.h"

class SqliteCheckpointer {
  public:
    // Watches the commits of `writer`, which must outlive this.
    SqliteCheckpointer(const std::filesystem::path& file, sqlite3* writer);
    ~SqliteCheckpointer();
    SqliteCheckpointer(const SqliteCheckpointer&) = delete;
    SqliteCheckpointer& operator=(const SqliteCheckpointer&) = delete;

    // Called on the writer before each transaction: past a ceiling (16 MB), the few pages left are copied
    // and the log starts again, the transaction waiting for it.
    void BeforeCommit();

  private:
    static int Committed(void* self, sqlite3* db, const char* schema, int logPages);
    void Run();

    sqlite3* writer_;
    std::atomic<int> logPages_ = 0;  // after the writer's last commit
    SqliteDatabase db_;
    std::mutex mutex_;
    std::mutex copying_;  // held by whichever checkpoint runs
    std::condition_variable due_;
    bool pending_ = false;
    bool stopping_ = false;
    std::thread thread_;
};
