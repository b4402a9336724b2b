#include "sqlite_checkpointer.h"

namespace {

// SQLite's own mark.
constexpr int kCheckpointPages = 1000;
// The log's most pages (16 MB of 4 KB pages) before commits wait for it to start again.
constexpr int kLogCeilingPages = 4 * kCheckpointPages;

}  // namespace

SqliteCheckpointer::SqliteCheckpointer(const std::filesystem::path& file, sqlite3* writer)
    : writer_(writer), db_(OpenSqlite(file)) {
    // A connection finds the log only once it has read the file.
    ExecuteSqlite(db_.get(), "PRAGMA journal_mode=WAL");
    thread_ = std::thread([this] { Run(); });
    // Takes the place of SQLite's automatic checkpoint on this connection.
    sqlite3_wal_hook(writer_, Committed, this);
}

SqliteCheckpointer::~SqliteCheckpointer() {
    sqlite3_wal_hook(writer_, nullptr, nullptr);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    due_.notify_one();
    thread_.join();
}

int SqliteCheckpointer::Committed(void* self, sqlite3*, const char*, int logPages) {
    if (logPages < kCheckpointPages) return SQLITE_OK;
    auto& checkpointer = *static_cast<SqliteCheckpointer*>(self);
    {
        std::lock_guard lock(checkpointer.mutex_);
        checkpointer.pending_ = true;
    }
    checkpointer.due_.notify_one();
    return SQLITE_OK;
}

void SqliteCheckpointer::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        due_.wait(lock, [this] { return pending_ || stopping_; });
        if (stopping_) return;
        pending_ = false;
        lock.unlock();
        // Passive: copies what no reader still needs and never waits for a lock; another instance's
        // checkpoint running at once makes this one a no-op. Under a steady stream of commits it never
        // catches up with the last, so the log is not started afresh and keeps growing: past a ceiling,
        // commits wait a moment while the few pages left are copied and the log starts again.
        int logPages = 0;
        sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logPages, nullptr);
        if (logPages >= kLogCeilingPages)
            sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
        lock.lock();
    }
}
