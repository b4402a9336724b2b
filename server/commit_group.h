#pragma once
// Uploads that arrive together are stored in one transaction: one commit, one flush to disk, for all of
// them. A caller returns only once the transaction its result went into has committed, and gets that
// transaction's error if it failed. Up to `leaders` transactions run at once; whoever finds a result
// waiting and a transaction slot free takes everything waiting and commits it.
// Each caller has a deadline: one still waiting for a transaction when it passes leaves with
// HofStoreUnavailable, and a transaction is given the earliest deadline of the results in it.
// Each caller sleeps on a condition of its own and is woken only when its transaction ended or when it is
// the next to lead: waking every waiter at each commit costs more than the commit on a busy machine.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "hof_store.h"

// The most uploads one transaction stores.
inline constexpr std::size_t kMaxCommitBatch = 64;

class CommitGroup {
  public:
    using Clock = std::chrono::steady_clock;
    using Commit =
        std::function<void(const std::vector<const HofResult*>& batch, Clock::time_point deadline)>;

    CommitGroup(int leaders, std::size_t maxBatch) : leaders_(leaders), maxBatch_(maxBatch) {}

    void Add(const HofResult& result, const Commit& commit, Clock::time_point deadline) {
        Pending mine(result, deadline);
        std::unique_lock lock(mutex_);
        waiting_.push_back(&mine);
        while (!mine.done) {
            if (running_ >= leaders_ || waiting_.empty()) {
                const bool late = mine.woken.wait_until(lock, deadline) == std::cv_status::timeout;
                const auto queued = std::find(waiting_.begin(), waiting_.end(), &mine);
                if (late && !mine.done && queued != waiting_.end()) {
                    waiting_.erase(queued);
                    if (!waiting_.empty()) waiting_.front()->woken.notify_one();
                    throw HofStoreUnavailable("too many uploads waiting for the database");
                }
                continue;
            }
            ++running_;
            const std::size_t taken = std::min(waiting_.size(), maxBatch_);
            std::vector<Pending*> batch(waiting_.begin(),
                                        waiting_.begin() + static_cast<std::ptrdiff_t>(taken));
            waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(taken));
            lock.unlock();
            std::vector<const HofResult*> results;
            results.reserve(batch.size());
            Clock::time_point earliest = Clock::time_point::max();
            for (const Pending* pending : batch) {
                results.push_back(pending->result);
                earliest = std::min(earliest, pending->deadline);
            }
            std::exception_ptr error;
            try {
                commit(results, earliest);
            } catch (...) {
                error = std::current_exception();
            }
            lock.lock();
            --running_;
            for (Pending* pending : batch) {
                pending->done = true;
                pending->error = error;
                if (pending != &mine) pending->woken.notify_one();
            }
            // A slot is free: the first still waiting leads next.
            if (!waiting_.empty()) waiting_.front()->woken.notify_one();
        }
        if (mine.error) std::rethrow_exception(mine.error);
    }

  private:
    struct Pending {
        Pending(const HofResult& pending, Clock::time_point until) : result(&pending), deadline(until) {}
        const HofResult* result;
        Clock::time_point deadline;
        bool done = false;
        std::exception_ptr error;
        std::condition_variable woken;
    };

    const int leaders_;
    const std::size_t maxBatch_;
    std::mutex mutex_;
    std::deque<Pending*> waiting_;
    int running_ = 0;
};
