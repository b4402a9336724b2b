#pragma once
// The most a day's crossword can score, for the days an upload is accepted for (today and yesterday, UTC).
// Each maximum is built once, on a thread of this object's own (building a crossword takes a while and
// the word list is the thread's alone); requests only read what it has built, or wait for it.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

class DailyMaximums {
  public:
    using Clock = std::chrono::steady_clock;
    // The maximum of a day's crossword; called on this object's thread only.
    using Rule = std::function<int32_t(int64_t day)>;
    // The wall clock, seconds since 1970 UTC.
    using UtcNow = std::function<int64_t()>;

    DailyMaximums(Rule rule, UtcNow utcNow);
    ~DailyMaximums();
    DailyMaximums(const DailyMaximums&) = delete;
    DailyMaximums& operator=(const DailyMaximums&) = delete;

    // Today's UTC day number by the clock given.
    int64_t Today() const;
    // The maximum of `day`, which must be today or yesterday; waits for it until `deadline`, nullopt then.
    std::optional<int32_t> Of(int64_t day, Clock::time_point deadline);

  private:
    void Build();

    Rule rule_;
    UtcNow utcNow_;
    std::mutex mutex_;
    std::condition_variable asked_;
    std::condition_variable built_;
    std::map<int64_t, int32_t> maximums_;  // at most the two days accepted
    std::set<int64_t> wanted_;
    bool stop_ = false;
    std::thread builder_;
};

// The rule the game plays by: the day's crossword built from the embedded word list and the pattern cache
// in `dataDir` (plcache.dat), as the game builds it. The list is loaded at the first call.
DailyMaximums::Rule CrosswordMaximumRule(const std::string& dataDir);
