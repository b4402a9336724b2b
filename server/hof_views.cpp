#include "hof_views.h"

#include <cstdint>
#include <cstdio>

#include "hof_data_text.h"
#include "hof_web_page.h"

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
    views_ = std::move(views);
    version_ = std::move(version);
    invalid_ = false;
    return views_;
}
