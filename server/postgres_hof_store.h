#pragma once
// The hall-of-fame results in a PostgreSQL database shared by several korvane-hofd instances.
#include <chrono>
#include <memory>
#include <string>

#include "hof_store.h"

struct PostgresStoreOptions {
    int connections = 4;  // the pool's size; a request waits at most `callDeadline` for one
    // Transactions storing uploads at once. One: every upload arriving during a commit's flush to disk
    // waits and shares the next flush, which on a busy machine costs less than flushing beside it (a
    // second committer measured 0.24-0.32x the floor against 0.28-0.35x for one, on the same machine).
    int committers = 1;
    std::chrono::milliseconds statementTimeout{5000};  // the database's own, for each statement
    // How long a call waits for the database, all told, on this side: the database may be frozen, when
    // its own timeouts never fire. Below the 5 s in which a client is promised its answer.
    std::chrono::milliseconds callDeadline{4000};
    std::chrono::seconds connectTimeout{3};
};

// Connects, then creates or updates the schema. Throws HofStoreError when the database cannot be reached
// or prepared; later losses of the database throw HofStoreUnavailable from each call until it is back.
std::unique_ptr<HofStore> OpenPostgresHofStore(const std::string& uri, const PostgresStoreOptions& options);
