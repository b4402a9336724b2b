/*
 * Keeps the crossword maximums of yesterday and today, computed by a rule on a background thread.
 * Of puts a day into wanted_ and waits on built_. Build takes days from wanted_, runs the rule
 * with the lock released, stores the result and wakes the waiters. maximums_, wanted_ and stop_
 * are shared under one mutex.
 */
#include "daily_maximums.h"

#include <filesystem>
#include <memory>

#include "base/utc_time.h"
#include "engine/daily_puzzle.h"
#include "engine/puzzle_code.h"
#include "engine/scoring.h"
#include "engine/wordlist.h"

// builder_ is the last member, so the thread starts only after the rule, clock, mutex and
// conditions it uses exist.
DailyMaximums::DailyMaximums(Rule rule, UtcNow utcNow)
    : rule_(std::move(rule)), utcNow_(std::move(utcNow)), builder_([this] { Build(); }) {}

DailyMaximums::~DailyMaximums() {
    {
        std::lock_guard lock(mutex_);
        // Setting stop_ under the lock ends both waits. join then waits out any rule call still
        // running.
        stop_ = true;
    }
    asked_.notify_all();
    built_.notify_all();
    builder_.join();
}

int64_t DailyMaximums::Today() const { return base::UtcDay(utcNow_()); }

std::optional<int32_t> DailyMaximums::Of(int64_t day, Clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    if (const auto found = maximums_.find(day); found != maximums_.end()) return found->second;
    wanted_.insert(day);
    asked_.notify_one();
    // Several callers can ask for one day and it is built once, because wanted_ is a set and Build
    // skips days it already has.
    built_.wait_until(lock, deadline, [&] { return stop_ || maximums_.contains(day); });
    if (const auto found = maximums_.find(day); found != maximums_.end()) return found->second;
    return std::nullopt;
}

// Builds what was asked for, one day at a time, and forgets the days no longer accepted.
void DailyMaximums::Build() {
    std::unique_lock lock(mutex_);
    while (true) {
        asked_.wait(lock, [this] { return stop_ || !wanted_.empty(); });
        if (stop_) return;
        const int64_t day = *wanted_.begin();
        wanted_.erase(wanted_.begin());
        if (maximums_.contains(day)) continue;
        lock.unlock();
        const int32_t maximum = rule_(day);
        const int64_t today = Today();
        lock.lock();
        // Days before yesterday are dropped, and a day that midnight moved out of range is not
        // stored, so the map never holds more than two days.
        std::erase_if(maximums_, [today](const auto& kept) { return kept.first < today - 1; });
        if (day >= today - 1 && day <= today) maximums_[day] = maximum;
        built_.notify_all();
    }
}

DailyMaximums::Rule CrosswordMaximumRule(const std::string& dataDir) {
    std::shared_ptr<WordListState> list;
    return [list, dataDir](int64_t day) mutable {
        if (!list) {
            list = std::make_shared<WordListState>();
            LoadWordList(*list);
            LoadPatternCacheFrom(*list, std::filesystem::path(dataDir) / "plcache.dat");
        }
        // Days outside the game's daily range score 0.
        if (day < kFirstDailyDay || day > kLastDailyDay) return 0;
        return MaxWordScore(PuzzleCrossword(*list, DailyParameters(day, list->Hash)));
    };
}
