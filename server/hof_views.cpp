#include "hof_views.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "entity_tag.h"
#include "hof_data_text.h"
#include "hof_web_page.h"
#include "http_date.h"

namespace {

// FNV-1a of every field shown: the same tables give the same tag on every instance.
std::string TagOf(const HofTables& tables) {
    uint64_t hash = kFnvStart;
    const auto mix = [&hash](std::string_view text) {
        hash = Fnv1a(hash, text);
        hash = (hash ^ 0xFF) * 1099511628211ull;
    };
    for (const auto& table : tables) {
        mix("table");
        for (const HofResult& result : table) {
            mix(result.name);
            mix(std::to_string(result.score) + " " + std::to_string(result.level) + " " +
                std::to_string(result.uploadedAt));
        }
    }
    char tag[24];
    std::snprintf(tag, sizeof tag, "\"%016llx\"", static_cast<unsigned long long>(hash));
    return tag;
}

// The newest upload shown is the last change to the tables, the same on every instance. Should the
// tables change without a newer upload (results removed by hand), the change is dated now; a date in the
// future (another machine's clock) is taken as now.
std::time_t LastModified(const HofTables& tables, const HofViews* previous, const std::string& etag) {
    const std::time_t now = std::time(nullptr);
    std::time_t newest = 0;
    for (const auto& table : tables)
        for (const HofResult& result : table) newest = std::max<std::time_t>(newest, result.uploadedAt);
    newest = std::min(newest, now);
    if (!previous || newest == 0) return newest;
    if (previous->etag == etag) return previous->lastModified;
    return newest > previous->lastModified ? newest : now;
}

}  // namespace

HofViewCache::HofViewCache(HofStore& store, std::chrono::milliseconds checkInterval)
    : store_(store), checkInterval_(checkInterval), refresher_([this] { Refresh(); }) {}

HofViewCache::~HofViewCache() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    refresher_.join();
}

uint64_t HofViewCache::Invalidate() {
    uint64_t ticket;
    {
        std::lock_guard lock(mutex_);
        stale_ = true;
        ticket = ++asked_;
    }
    wake_.notify_all();
    return ticket;
}

void HofViewCache::Await(uint64_t ticket, Clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    ended_.wait_until(lock, deadline, [&] { return done_ >= ticket || stop_; });
}

std::shared_ptr<const HofViews> HofViewCache::Current(Clock::time_point firstReadDeadline) {
    std::unique_lock lock(mutex_);
    if (Clock::now() >= nextCheck_ && !checkWanted_) {
        checkWanted_ = true;
        wake_.notify_all();
    }
    if (views_) return views_;
    // Never read yet: wait for the first read, or for one more attempt that failed.
    const uint64_t attempts = attempts_;
    ended_.wait_until(lock, firstReadDeadline,
                      [&] { return views_ || stop_ || (firstError_ && attempts_ != attempts); });
    if (views_) return views_;
    if (firstError_) std::rethrow_exception(firstError_);
    throw HofStoreUnavailable("the tables have not been read yet");
}

// One read at a time, on this thread: asked for by Invalidate, by a reader when the version is due for a
// look, and again and again while the tables were never read or the last read failed.
void HofViewCache::Refresh() {
    std::unique_lock lock(mutex_);
    while (true) {
        const auto asked = [this] { return stop_ || asked_ != done_ || checkWanted_; };
        // A read that failed (or never worked) is tried again after a pause; otherwise only when asked.
        if (stale_ || !views_)
            wake_.wait_until(lock, Clock::now() + checkInterval_, asked);
        else
            wake_.wait(lock, asked);
        if (stop_) return;
        const uint64_t ticket = asked_;
        const bool forced = stale_ || !views_;
        checkWanted_ = false;
        nextCheck_ = Clock::now() + checkInterval_;
        const std::shared_ptr<const HofViews> previous = views_;
        lock.unlock();
        std::shared_ptr<const HofViews> read;
        std::exception_ptr error;
        try {
            read = ReadOnce(forced, previous.get());
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        ++attempts_;
        if (read) views_ = std::move(read);
        if (error) {
            if (!views_) firstError_ = error;
            stale_ = true;
        } else if (asked_ == ticket) {
            stale_ = false;
        }
        done_ = ticket;
        ended_.notify_all();
    }
}

// The views read anew when `forced` or the version moved; null when nothing changed.
std::shared_ptr<const HofViews> HofViewCache::ReadOnce(bool forced, const HofViews* previous) {
    std::string version = store_.Version();
    const bool moved = version != version_;
    const bool read = forced || moved || versionJustMoved_;
    versionJustMoved_ = moved;
    if (!read) return nullptr;
    auto views = std::make_shared<HofViews>();
    views->tables = store_.Best(kMaxShownPlaces);
    views->download = FormatHofData(views->tables);
    views->page = FormatHofPage(views->tables, kDefaultShownPlaces);
    views->json = FormatHofJson(views->tables, kDefaultShownPlaces);
    views->etag = TagOf(views->tables);
    views->lastModified = LastModified(views->tables, previous, views->etag);
    if (views->lastModified > 0) views->lastModifiedText = FormatHttpDate(views->lastModified);
    version_ = std::move(version);
    return views;
}
