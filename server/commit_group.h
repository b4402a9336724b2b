#pragma once
// Uploads that arrive together are stored in one transaction: one commit, one flush to disk, for all of
// them. A caller returns only once the transaction its result went into has committed, and gets that
// transaction's error if it failed. Up to `leaders` transactions run at once; whoever finds a result
// waiting and a transaction slot free takes everything waiting and commits it.
#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "hof_result.h"

class CommitGroup {
  public:
    using Commit = std::function<void(const std::vector<const HofResult*>& batch)>;

    CommitGroup(int leaders, std::size_t maxBatch) : leaders_(leaders), maxBatch_(maxBatch) {}

    void Add(const HofResult& result, const Commit& commit) {
        Pending mine{&result, false, nullptr};
        std::unique_lock lock(mutex_);
        waiting_.push_back(&mine);
        while (!mine.done) {
            if (running_ >= leaders_ || waiting_.empty()) {
                committed_.wait(lock);
                continue;
            }
            ++running_;
            const std::size_t taken = std::min(waiting_.size(), maxBatch_);
            std::vector<Pending*> batch(waiting_.begin(),
                                        waiting_.begin() + static_cast<std::ptrdiff_t>(taken));
            waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(taken));
            lock.unlock();
            std::vector<const HofResult*> results;
            for (const Pending* pending : batch) results.push_back(pending->result);
            std::exception_ptr error;
            try {
                commit(results);
            } catch (...) {
                error = std::current_exception();
            }
            lock.lock();
            --running_;
            for (Pending* pending : batch) {
                pending->done = true;
                pending->error = error;
            }
            committed_.notify_all();
        }
        if (mine.error) std::rethrow_exception(mine.error);
    }

  private:
    struct Pending {
        const HofResult* result;
        bool done = false;
        std::exception_ptr error;
    };

    const int leaders_;
    const std::size_t maxBatch_;
    std::mutex mutex_;
    std::condition_variable committed_;
    std::vector<Pending*> waiting_;
    int running_ = 0;
};
