#pragma once
// A few libpq connections shared by the server's threads. A lost database costs a request no more than
// one failed connection attempt: while the database is away, attempts are spaced out (from 100 ms up to
// 5 s apart) and requests in between fail at once with HofStoreUnavailable.
#include <libpq-fe.h>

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

// Throws HofStoreUnavailable when the connection or the database is the cause (so the request may be
// tried again), HofStoreError otherwise. `result` may be null.
[[noreturn]] void ThrowPgError(PGconn* connection, const PgResult& result, const char* what);
// Throws as ThrowPgError unless `result` has the `expected` status.
void CheckPgResult(PGconn* connection, const PgResult& result, ExecStatusType expected, const char* what);

class PgPool {
  public:
    struct Settings {
        std::string uri;
        int size = 4;
        std::chrono::milliseconds statementTimeout{5000};
        std::chrono::seconds connectTimeout{3};
        // Run on each new connection (prepared statements); throws as CheckPgResult does.
        std::function<void(PGconn*)> prepare;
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
    // Throws HofStoreUnavailable when no connection can be had now.
    Lease Acquire();
    // A connection opened outside the pool, with the same settings; throws HofStoreError.
    PgConnection Connect() const;

  private:
    using Clock = std::chrono::steady_clock;
    void Return(PgConnection connection);

    Settings settings_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<PgConnection> idle_;
    int open_ = 0;  // idle, on loan or being opened
    bool connecting_ = false;
    std::chrono::milliseconds backoff_{0};  // zero while the database answers
    Clock::time_point nextAttempt_;
};
