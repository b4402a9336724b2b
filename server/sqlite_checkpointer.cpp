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
    auto& checkpointer = *static_cast<SqliteCheckpointer*>(self);
    checkpointer.logPages_ = logPages;
    if (logPages < kCheckpointPages) return SQLITE_OK;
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
        // catches up with the last, so the log is not started afresh and keeps growing until
        // BeforeCommit starts it again.
        {
            std::lock_guard copying(copying_);
            sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
        lock.lock();
    }
}

void SqliteCheckpointer::BeforeCommit() {
    if (logPages_ < kLogCeilingPages) return;
    // The committer itself, so that the log stays bounded however little time the copying thread gets.
    // Not while the thread copies: a checkpoint running elsewhere makes this one fail at once.
    std::lock_guard copying(copying_);
    if (sqlite3_wal_checkpoint_v2(writer_, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr) == SQLITE_OK)
        logPages_ = 0;
}
