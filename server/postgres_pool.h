#pragma once
// A few libpq connections shared by the server's threads. Every call on them has a deadline kept on this
// side (the connection's socket polled, never a blocking libpq call), so a database that freezes, or a
// table locked for long, costs a request no more than its deadline; the command left running is then
// cancelled and its connection dropped. A lost database costs a request no more than one failed
// connection attempt: while the database is away, attempts are spaced out (from 100 ms up to 5 s apart)
// and requests in between fail at once with HofStoreUnavailable.
#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "hof_store.h"

struct PgConnectionCloser {
    void operator()(PGconn* connection) const { PQfinish(connection); }
};
using PgConnection = std::unique_ptr<PGconn, PgConnectionCloser>;

struct PgResultClearer {
    void operator()(PGresult* result) const { PQclear(result); }
};
using PgResult = std::unique_ptr<PGresult, PgResultClearer>;

using PgClock = std::chrono::steady_clock;

// Throws HofStoreUnavailable when the connection or the database is the cause (so the request may be
// tried again), HofStoreError otherwise. `result` may be null. Every text is masked of passwords.
[[noreturn]] void ThrowPgError(PGconn* connection, const PgResult& result, const char* what);
// Throws as ThrowPgError unless `result` has the `expected` status.
void CheckPgResult(PGconn* connection, const PgResult& result, ExecStatusType expected, const char* what);

// The next result of what was sent, waiting no longer than `deadline` (then HofStoreUnavailable, the
// command still running); null when the command's results are all read.
PgResult NextPgResult(PGconn* connection, PgClock::time_point deadline);
// Runs `sql` (one or more statements) and returns the last result, or throws as CheckPgResult for the
// first that has not the `expected` status.
PgResult ExecutePg(PGconn* connection, const char* sql, ExecStatusType expected, const char* what,
                   PgClock::time_point deadline);
// Runs a prepared statement with text parameters and returns its result in `resultFormat`.
PgResult ExecutePreparedPg(PGconn* connection, const char* statement, const std::vector<const char*>& values,
                           int resultFormat, ExecStatusType expected, const char* what,
                           PgClock::time_point deadline);

class PgPool {
  public:
    struct Settings {
        std::string uri;
        int size = 4;
        std::chrono::milliseconds statementTimeout{5000};  // the database's own, for each statement
        std::chrono::seconds connectTimeout{3};
        // Run on each new connection (prepared statements); throws as CheckPgResult does.
        std::function<void(PGconn*, PgClock::time_point deadline)> prepare;
    };

    // A connection on loan; goes back to the pool when dropped, or is closed if it was left unusable.
    class Lease {
      public:
        Lease(PgPool& pool, PgConnection connection) : pool_(pool), connection_(std::move(connection)) {}
        ~Lease() { pool_.Return(std::move(connection_)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        PGconn* get() const { return connection_.get(); }

      private:
        PgPool& pool_;
        PgConnection connection_;
    };

    explicit PgPool(Settings settings);
    // Throws HofStoreUnavailable when no connection can be had before `deadline`.
    Lease Acquire(PgClock::time_point deadline);
    // A connection opened outside the pool, with the same settings; throws HofStoreError.
    PgConnection Connect(PgClock::time_point deadline) const;

  private:
    void Return(PgConnection connection);
    void CancelLater(PGconn* connection);

    Settings settings_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<PgConnection> idle_;
    int open_ = 0;  // idle, on loan or being opened
    bool connecting_ = false;
    std::chrono::milliseconds backoff_{0};  // zero while the database answers
    PgClock::time_point nextAttempt_;
    // Cancel requests still on their way: each waits on a database that may be frozen, on a thread of
    // its own that outlives no one it needs (it holds only this count and its cancel object).
    std::shared_ptr<std::atomic<int>> cancelling_ = std::make_shared<std::atomic<int>>(0);
};
