#pragma once
// The hall-of-fame results in a PostgreSQL database shared by several korvane-hofd instances.
#include <chrono>
#include <memory>
#include <string>

#include "hof_store.h"

struct PostgresStoreOptions {
    int connections = 4;  // the pool's size; a request waits at most `statementTimeout` for one
    // Transactions storing uploads at once. Few, so that uploads arriving meanwhile wait and share the
    // next: on a busy machine a commit's statements and flush cost more than the wait.
    int committers = 2;
    std::chrono::milliseconds statementTimeout{5000};  // the database's own, for each statement
    // How long a call waits for the database, all told, on this side: the database may be frozen, when
    // its own timeouts never fire. Below the 5 s in which a client is promised its answer.
    std::chrono::milliseconds callDeadline{4000};
    std::chrono::seconds connectTimeout{3};
};

// Connects, then creates or updates the schema. Throws HofStoreError when the database cannot be reached
// or prepared; later losses of the database throw HofStoreUnavailable from each call until it is back.
std::unique_ptr<HofStore> OpenPostgresHofStore(const std::string& uri, const PostgresStoreOptions& options);
