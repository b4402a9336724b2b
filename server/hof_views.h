#pragma once
// The tables as the server shows them (the game's download, the page and the JSON), kept formatted in
// memory. They are read again only after a result was stored here, or when the store's version says that
// another instance stored one; the version is looked at no more often than `checkInterval`.
#include <chrono>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>

#include "hof_store.h"

struct HofViews {
    HofTables tables;  // up to kMaxShownPlaces each
    std::string download;
    std::string page;  // the default places
    std::string json;
    std::string etag;  // of the tables: the same tables give the same tag, on every instance
    // When the tables last changed, to the second; 0 while they are empty.
    std::time_t lastModified = 0;
    std::string lastModifiedText;  // as an HTTP date
};

class HofViewCache {
  public:
    HofViewCache(HofStore& store, std::chrono::milliseconds checkInterval);

    // The views as of now; throws what the store throws when they must be read again and cannot be.
    std::shared_ptr<const HofViews> Current();
    // A result was stored here: the next Current reads the tables again.
    void Invalidate();

  private:
    HofStore& store_;
    const std::chrono::milliseconds checkInterval_;
    std::mutex mutex_;
    std::shared_ptr<const HofViews> views_;
    std::string version_;
    bool invalid_ = true;
    // A version seen for the first time is read once more at the next check: another instance's commit
    // may move the version a moment before its result can be read.
    bool versionJustMoved_ = false;
    std::chrono::steady_clock::time_point nextCheck_;
};
