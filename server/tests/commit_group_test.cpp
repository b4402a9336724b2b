// Uploads arriving together share a transaction; each caller learns the outcome of its own.
#include "commit_group.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <stdexcept>
#include <thread>

namespace {

TEST(CommitGroup, EveryResultIsCommittedOnceAndItsCallerGetsItsBatchsOutcome) {
    constexpr int kCallers = 32;
    constexpr int kEach = 50;
    CommitGroup group(2, 8);
    std::mutex mutex;
    std::map<int32_t, int> committed;
    std::map<int32_t, bool> batchFailed;
    std::atomic<int> running = 0, mostRunning = 0;
    std::size_t largest = 0;
    std::atomic<int> failures = 0, wrongOutcome = 0;
    const CommitGroup::Commit commit = [&](const std::vector<const HofResult*>& batch,
                                           CommitGroup::Clock::time_point) {
        const int now = ++running;
        for (int seen = mostRunning; now > seen && !mostRunning.compare_exchange_weak(seen, now);) {
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        bool fail = false;
        {
            std::lock_guard lock(mutex);
            largest = std::max(largest, batch.size());
            for (const HofResult* result : batch) {
                ++committed[result->score];
                fail = fail || result->score % 97 == 0;
            }
            for (const HofResult* result : batch) batchFailed[result->score] = fail;
        }
        --running;
        if (fail) throw std::runtime_error("a batch with a multiple of 97 fails");
    };
    std::vector<std::thread> callers;
    for (int c = 0; c < kCallers; ++c) {
        callers.emplace_back([&, c] {
            for (int i = 0; i < kEach; ++i) {
                HofResult result;
                result.score = 1 + c * kEach + i;
                bool threw = false;
                try {
                    group.Add(result, commit, CommitGroup::Clock::now() + std::chrono::minutes(1));
                } catch (const std::runtime_error&) {
                    threw = true;
                    ++failures;
                }
                std::lock_guard lock(mutex);
                if (threw != batchFailed[result.score]) ++wrongOutcome;
            }
        });
    }
    for (auto& caller : callers) caller.join();
    EXPECT_EQ(committed.size(), static_cast<std::size_t>(kCallers * kEach));
    for (const auto& [score, times] : committed) EXPECT_EQ(times, 1) << score;
    EXPECT_LE(mostRunning, 2) << "no more transactions at once than allowed";
    EXPECT_LE(largest, 8u);
    EXPECT_GT(largest, 1u) << "callers arriving together shared a transaction";
    EXPECT_GE(failures, kCallers * kEach / 97);
    EXPECT_EQ(wrongOutcome, 0) << "a caller got another batch's outcome";
}

}  // namespace
