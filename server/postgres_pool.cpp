#include "postgres_pool.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "database_uri.h"

namespace {

constexpr std::chrono::milliseconds kFirstBackoff{100};
constexpr std::chrono::milliseconds kLongestBackoff{5000};
// A transaction left open by a failed request is rolled back within this, or its connection dropped.
constexpr std::chrono::milliseconds kRollbackTime{1000};

// SQLSTATE classes after which the same request may succeed later: connection exceptions (08),
// insufficient resources (53), operator intervention such as a shutdown or a statement timeout (57), and
// serialization failures and deadlocks (40), and lock timeouts (55P03).
bool IsPassing(const char* sqlState) {
    if (!sqlState || std::strlen(sqlState) != 5) return false;
    return std::strncmp(sqlState, "08", 2) == 0 || std::strncmp(sqlState, "53", 2) == 0 ||
           std::strncmp(sqlState, "57", 2) == 0 || std::strncmp(sqlState, "40", 2) == 0 ||
           std::strcmp(sqlState, "55P03") == 0;
}

std::string ErrorText(PGconn* connection, const PgResult& result) {
    std::string text = result ? PQresultErrorMessage(result.get()) : "";
    if (text.empty() && connection) text = PQerrorMessage(connection);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

int MillisecondsLeft(PgClock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - PgClock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 60'000));
}

// Waits until the socket is ready for `events` or the deadline passes; false at the deadline.
bool AwaitSocket(PGconn* connection, short events, PgClock::time_point deadline) {
    while (true) {
        pollfd socket{PQsocket(connection), events, 0};
        const int left = MillisecondsLeft(deadline);
        if (left <= 0) return false;
        const int ready = poll(&socket, 1, left);
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return true;  // libpq's next call reports the fault
    }
}

[[noreturn]] void ThrowLate() { throw HofStoreUnavailable("the database did not answer in time"); }

// Sends what libpq holds and reads until the next result is whole.
void AwaitResult(PGconn* connection, PgClock::time_point deadline) {
    while (true) {
        const int unsent = PQflush(connection);
        if (unsent < 0) ThrowPgError(connection, nullptr, "the connection to the database failed");
        if (unsent == 0 && !PQisBusy(connection)) return;
        if (!AwaitSocket(connection, static_cast<short>(POLLIN | (unsent ? POLLOUT : 0)), deadline))
            ThrowLate();
        if (!PQconsumeInput(connection))
            ThrowPgError(connection, nullptr, "the connection to the database failed");
    }
}

}  // namespace

void CheckPgResult(PGconn* connection, const PgResult& result, ExecStatusType expected, const char* what) {
    if (!result || PQresultStatus(result.get()) != expected) ThrowPgError(connection, result, what);
}

void ThrowPgError(PGconn* connection, const PgResult& result, const char* what) {
    const std::string message = std::string(what) + ": " + ErrorText(connection, result);
    const char* sqlState = result ? PQresultErrorField(result.get(), PG_DIAG_SQLSTATE) : nullptr;
    if (!result || PQstatus(connection) != CONNECTION_OK || IsPassing(sqlState))
        throw HofStoreUnavailable(message);
    throw HofStoreError(message);
}

PgResult NextPgResult(PGconn* connection, PgClock::time_point deadline) {
    AwaitResult(connection, deadline);
    return PgResult(PQgetResult(connection));
}

namespace {

// Reads every result of the command sent; returns the last, or throws for the first not `expected`.
PgResult CollectResults(PGconn* connection, bool sent, ExecStatusType expected, const char* what,
                        PgClock::time_point deadline) {
    if (!sent) ThrowPgError(connection, nullptr, what);
    PgResult last;
    PgResult failure;
    while (PgResult next = NextPgResult(connection, deadline)) {
        if (!failure && PQresultStatus(next.get()) != expected)
            failure = std::move(next);
        else
            last = std::move(next);
    }
    if (failure || !last) ThrowPgError(connection, failure, what);
    return last;
}

}  // namespace

PgResult ExecutePg(PGconn* connection, const char* sql, ExecStatusType expected, const char* what,
                   PgClock::time_point deadline) {
    return CollectResults(connection, PQsendQuery(connection, sql) == 1, expected, what, deadline);
}

PgResult ExecutePreparedPg(PGconn* connection, const char* statement, const std::vector<const char*>& values,
                           int resultFormat, ExecStatusType expected, const char* what,
                           PgClock::time_point deadline) {
    const bool sent = PQsendQueryPrepared(connection, statement, static_cast<int>(values.size()),
                                          values.data(), nullptr, nullptr, resultFormat) == 1;
    return CollectResults(connection, sent, expected, what, deadline);
}

PgPool::PgPool(Settings settings) : settings_(std::move(settings)) {}

PgConnection PgPool::Connect(PgClock::time_point deadline) const {
    // The URI comes last so that what it says wins over these defaults. Keepalives and the user timeout
    // drop a connection to a host that vanished, for the next request's sake.
    const std::string connectTimeout = std::to_string(settings_.connectTimeout.count());
    const std::string userTimeout = std::to_string(settings_.statementTimeout.count() + 1000);
    const char* keys[] = {"connect_timeout",
                          "keepalives_idle",
                          "keepalives_interval",
                          "keepalives_count",
                          "tcp_user_timeout",
                          "application_name",
                          "dbname",
                          nullptr};
    const char* values[] = {connectTimeout.c_str(), "10",   "5", "3", userTimeout.c_str(), "korvane-hofd",
                            settings_.uri.c_str(),  nullptr};
    PgConnection connection(PQconnectStartParams(keys, values, 1));
    if (!connection) throw HofStoreUnavailable("cannot connect to the database: out of memory");
    // libpq's own messages may quote the URI, password and all.
    const auto fail = [&](const std::string& why) {
        throw HofStoreUnavailable("cannot connect to the database: " + MaskedPasswords(why, settings_.uri));
    };
    PostgresPollingStatusType polling = PGRES_POLLING_WRITING;
    while (polling != PGRES_POLLING_OK) {
        if (polling == PGRES_POLLING_FAILED || PQstatus(connection.get()) == CONNECTION_BAD)
            fail(ErrorText(connection.get(), nullptr));
        if (!AwaitSocket(connection.get(), polling == PGRES_POLLING_READING ? POLLIN : POLLOUT, deadline))
            fail("the database did not answer in time");
        polling = PQconnectPoll(connection.get());
    }
    if (PQsetnonblocking(connection.get(), 1) != 0) fail(ErrorText(connection.get(), nullptr));
    // Notices ("already exists, skipping") are not errors; libpq would print them to standard error.
    PQsetNoticeProcessor(
        connection.get(), [](void*, const char*) {}, nullptr);
    const std::string timeouts =
        "SET statement_timeout = " + std::to_string(settings_.statementTimeout.count()) +
        "; SET lock_timeout = " + std::to_string(settings_.statementTimeout.count());
    ExecutePg(connection.get(), timeouts.c_str(), PGRES_COMMAND_OK, "cannot set the timeouts", deadline);
    return connection;
}

PgPool::Lease PgPool::Acquire(PgClock::time_point deadline) {
    std::unique_lock lock(mutex_);
    const bool free =
        returned_.wait_until(lock, deadline, [this] { return !idle_.empty() || open_ < settings_.size; });
    if (!free) throw HofStoreUnavailable("every database connection is busy");
    if (!idle_.empty()) {
        PgConnection connection = std::move(idle_.back());
        idle_.pop_back();
        return Lease(*this, std::move(connection));
    }
    // While the database is away, one request at a time tries it, and only once the pause has passed.
    if (backoff_.count() > 0 && (connecting_ || PgClock::now() < nextAttempt_))
        throw HofStoreUnavailable("the database is unreachable; trying again shortly");
    ++open_;
    connecting_ = true;
    lock.unlock();
    try {
        PgConnection connection = Connect(deadline);
        if (settings_.prepare) settings_.prepare(connection.get(), deadline);
        lock.lock();
        connecting_ = false;
        backoff_ = std::chrono::milliseconds(0);
        return Lease(*this, std::move(connection));
    } catch (const HofStoreError&) {
        if (!lock.owns_lock()) lock.lock();
        connecting_ = false;
        --open_;
        backoff_ = std::clamp(backoff_ * 2, kFirstBackoff, kLongestBackoff);
        nextAttempt_ = PgClock::now() + backoff_;
        returned_.notify_one();
        throw;
    }
}

// The command still running on a connection given up on is cancelled on a thread of its own: the cancel
// request waits for the database, which may be frozen. At most as many at once as the pool has
// connections; beyond that the closed connection alone ends the command when the database wakes.
void PgPool::CancelLater(PGconn* connection) {
    if (*cancelling_ >= settings_.size) return;
    PGcancel* cancel = PQgetCancel(connection);
    if (!cancel) return;
    ++*cancelling_;
    std::thread([cancel, count = cancelling_] {
        char error[256];
        PQcancel(cancel, error, sizeof error);
        PQfreeCancel(cancel);
        --*count;
    }).detach();
}

void PgPool::Return(PgConnection connection) {
    if (!connection) return;
    PGconn* raw = connection.get();
    const bool lost = PQstatus(raw) != CONNECTION_OK;
    bool usable = !lost;
    if (usable && (PQpipelineStatus(raw) != PQ_PIPELINE_OFF || PQtransactionStatus(raw) == PQTRANS_ACTIVE)) {
        // Given up on while the database was working on it.
        CancelLater(raw);
        usable = false;
    }
    if (usable && PQtransactionStatus(raw) != PQTRANS_IDLE) {
        try {
            ExecutePg(raw, "ROLLBACK", PGRES_COMMAND_OK, "cannot roll back", PgClock::now() + kRollbackTime);
        } catch (const HofStoreError&) {
        }
        usable = PQtransactionStatus(raw) == PQTRANS_IDLE;
        if (!usable) CancelLater(raw);
    }
    std::vector<PgConnection> dropped;
    {
        std::lock_guard lock(mutex_);
        if (usable) {
            idle_.push_back(std::move(connection));
        } else {
            --open_;
            // A lost connection usually means a restarted or stopped database: the idle ones are gone too.
            if (lost) {
                open_ -= static_cast<int>(idle_.size());
                dropped.swap(idle_);
            }
        }
    }
    // One connection back serves one waiter; room for several new ones may serve them all.
    if (usable)
        returned_.notify_one();
    else
        returned_.notify_all();
}
