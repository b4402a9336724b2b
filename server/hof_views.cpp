#include "hof_views.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "hof_data_text.h"
#include "hof_web_page.h"
#include "http_date.h"

namespace {

// FNV-1a of every field shown: the same tables give the same tag on every instance.
std::string TagOf(const HofTables& tables) {
    uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](std::string_view text) {
        for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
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
    : store_(store), checkInterval_(checkInterval) {}

void HofViewCache::Invalidate() {
    std::lock_guard lock(mutex_);
    invalid_ = true;
}

std::shared_ptr<const HofViews> HofViewCache::Current() {
    std::lock_guard lock(mutex_);
    const auto now = std::chrono::steady_clock::now();
    bool read = invalid_ || !views_;
    std::string version = version_;
    if (now >= nextCheck_ || read) {
        version = store_.Version();
        const bool moved = version != version_;
        read = read || moved || versionJustMoved_;
        versionJustMoved_ = moved;
        nextCheck_ = now + checkInterval_;
    }
    if (!read) return views_;
    auto views = std::make_shared<HofViews>();
    views->tables = store_.Best(kMaxShownPlaces);
    views->download = FormatHofData(views->tables);
    views->page = FormatHofPage(views->tables, kDefaultShownPlaces);
    views->json = FormatHofJson(views->tables, kDefaultShownPlaces);
    views->etag = TagOf(views->tables);
    views->lastModified = LastModified(views->tables, views_.get(), views->etag);
    if (views->lastModified > 0) views->lastModifiedText = FormatHttpDate(views->lastModified);
    views_ = std::move(views);
    version_ = std::move(version);
    invalid_ = false;
    return views_;
}
