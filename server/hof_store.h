#pragma once
// Where the server keeps the uploaded results. One implementation per database engine, each in its own
// file; the server sees only this interface.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "daily_result.h"
#include "hof_result.h"

class HofStoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The database cannot be reached just now (connection lost, restarting, too slow); the request may be
// tried again later and nothing of it was stored.
class HofStoreUnavailable : public HofStoreError {
  public:
    using HofStoreError::HofStoreError;
};

// Two uploads of the same result (game type, name, score, level) this close together are one upload sent
// again by a client that never saw the first answer; the second is acknowledged but not stored.
inline constexpr int64_t kRetryWindowSeconds = 600;

class HofStore {
  public:
    virtual ~HofStore() = default;
    // Returns once the result is stored for good (or was already, within the retry window); throws
    // HofStoreError when it could not be.
    virtual void Add(const HofResult& result) = 0;
    // The best `count` results of each game type, read together: highest score first, the earlier upload
    // first on ties.
    virtual HofTables Best(int count) = 0;
    // Changes whenever a result may have been stored since the last call, by this process or another.
    virtual std::string Version() = 0;
    // Whether the database answers a trivial query now; with `write`, whether a small write is stored
    // now (asked while uploads fail: a read can work where a write cannot, on a full disk).
    virtual bool Healthy(bool write) = 0;

    // Stores the day's result of a name; false, changing nothing, when the name has one for that day.
    virtual bool AddDaily(const DailyResult& result) = 0;
    // The best `count` results of the day, how many players it had, and `name`'s place when not empty.
    virtual DailyStandings Daily(int64_t day, int count, const std::string& name) = 0;
};
