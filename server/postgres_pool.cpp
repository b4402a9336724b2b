#include "postgres_pool.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::chrono::milliseconds kFirstBackoff{100};
constexpr std::chrono::milliseconds kLongestBackoff{5000};

// SQLSTATE classes after which the same request may succeed later: connection exceptions (08),
// insufficient resources (53), operator intervention such as a shutdown or a statement timeout (57), and
// serialization failures and deadlocks (40).
bool IsPassing(const char* sqlState) {
    if (!sqlState || std::strlen(sqlState) != 5) return false;
    return std::strncmp(sqlState, "08", 2) == 0 || std::strncmp(sqlState, "53", 2) == 0 ||
           std::strncmp(sqlState, "57", 2) == 0 || std::strncmp(sqlState, "40", 2) == 0;
}

std::string ErrorText(PGconn* connection, const PgResult& result) {
    std::string text = result ? PQresultErrorMessage(result.get()) : "";
    if (text.empty() && connection) text = PQerrorMessage(connection);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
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

PgPool::PgPool(Settings settings) : settings_(std::move(settings)) {}

PgConnection PgPool::Connect() const {
    // The URI comes last so that what it says wins over these defaults. Keepalives and the user timeout
    // bound how long a request can wait on a database host that vanished without closing the connection.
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
    PgConnection connection(PQconnectdbParams(keys, values, 1));
    if (!connection) throw HofStoreUnavailable("cannot connect to the database: out of memory");
    if (PQstatus(connection.get()) != CONNECTION_OK)
        throw HofStoreUnavailable("cannot connect to the database: " + ErrorText(connection.get(), nullptr));
    // Notices ("already exists, skipping") are not errors; libpq would print them to standard error.
    PQsetNoticeProcessor(
        connection.get(), [](void*, const char*) {}, nullptr);
    const std::string timeouts =
        "SET statement_timeout = " + std::to_string(settings_.statementTimeout.count()) +
        "; SET lock_timeout = " + std::to_string(settings_.statementTimeout.count());
    PgResult set(PQexec(connection.get(), timeouts.c_str()));
    CheckPgResult(connection.get(), set, PGRES_COMMAND_OK, "cannot set the timeouts");
    return connection;
}

PgPool::Lease PgPool::Acquire() {
    std::unique_lock lock(mutex_);
    const bool free = returned_.wait_for(lock, settings_.statementTimeout,
                                         [this] { return !idle_.empty() || open_ < settings_.size; });
    if (!free) throw HofStoreUnavailable("every database connection is busy");
    if (!idle_.empty()) {
        PgConnection connection = std::move(idle_.back());
        idle_.pop_back();
        return Lease(*this, std::move(connection));
    }
    // While the database is away, one request at a time tries it, and only once the pause has passed.
    if (backoff_.count() > 0 && (connecting_ || Clock::now() < nextAttempt_))
        throw HofStoreUnavailable("the database is unreachable; trying again shortly");
    ++open_;
    connecting_ = true;
    lock.unlock();
    try {
        PgConnection connection = Connect();
        if (settings_.prepare) settings_.prepare(connection.get());
        lock.lock();
        connecting_ = false;
        backoff_ = std::chrono::milliseconds(0);
        return Lease(*this, std::move(connection));
    } catch (const HofStoreError&) {
        if (!lock.owns_lock()) lock.lock();
        connecting_ = false;
        --open_;
        backoff_ = std::clamp(backoff_ * 2, kFirstBackoff, kLongestBackoff);
        nextAttempt_ = Clock::now() + backoff_;
        returned_.notify_one();
        throw;
    }
}

void PgPool::Return(PgConnection connection) {
    // A transaction left open by a failed request is rolled back before the connection is lent again.
    if (connection && PQstatus(connection.get()) == CONNECTION_OK &&
        PQpipelineStatus(connection.get()) == PQ_PIPELINE_OFF &&
        PQtransactionStatus(connection.get()) != PQTRANS_IDLE)
        PgResult(PQexec(connection.get(), "ROLLBACK"));
    const bool usable = connection && PQstatus(connection.get()) == CONNECTION_OK &&
                        PQpipelineStatus(connection.get()) == PQ_PIPELINE_OFF &&
                        PQtransactionStatus(connection.get()) == PQTRANS_IDLE;
    std::vector<PgConnection> dropped;
    {
        std::lock_guard lock(mutex_);
        if (usable) {
            idle_.push_back(std::move(connection));
        } else {
            // A lost connection usually means a restarted or stopped database: the idle ones are gone too.
            --open_;
            open_ -= static_cast<int>(idle_.size());
            dropped.swap(idle_);
        }
    }
    // One connection back serves one waiter; room for several new ones may serve them all.
    if (usable)
        returned_.notify_one();
    else
        returned_.notify_all();
}
